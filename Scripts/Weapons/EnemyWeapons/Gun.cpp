#include "Scripts/Weapons/EnemyWeapons/Gun.h"

using namespace Engine;

namespace Weapons::EnemyWeapons {

void Gun::Describe(Schema<Gun>& schema)
{
    schema.Extends<EnemyWeapon>();
    schema.Field("shootEffect", &Gun::shootEffect);
    schema.Field("tip", &Gun::tip).Required();
    schema.Field("tail", &Gun::tail).Required();
}

Vec3 Gun::GetDirection() const
{
    constexpr float Touching = 1e-5f;
    const Vec3 barrel = tip->GetPosition() - tail->GetPosition();
    const float length = glm::length(barrel);
    return length <= Touching ? Vec3{0} : barrel / length;
}

void Gun::Shoot()
{
    Flash(shootEffect);
}

void Gun::Flash(const Ref<ParticleSystem>& effect)
{
    if (!effect)
        return;
    effect->GetObject().SetActive(true);
    effect->Play();
}

} // namespace Weapons::EnemyWeapons
