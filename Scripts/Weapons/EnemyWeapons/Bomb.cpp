#include "Scripts/Weapons/EnemyWeapons/Bomb.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"

using namespace Engine;

namespace Weapons::EnemyWeapons {

void Bomb::Describe(Schema<Bomb>& schema)
{
    schema.Extends<ExplosionMissile>();
    schema.Field("model", &Bomb::model).Required();
    schema.Field("trailRenderer", &Bomb::trailRenderer);
}

void Bomb::Prepare()
{
    if (IsOwnerDead())
        return;
    model->SetLocalRotation(_modelLocalRotation);
    if (trailRenderer)
        trailRenderer->Clear();
    ExplosionMissile::Prepare();
}

void Bomb::Drop()
{
    if (isRelease)
        return;
    // A fuse that goes on drawing its trail would look lit on a bomb that will never go off.
    if (trailRenderer)
        trailRenderer->GetObject().SetActive(false);
    ExplosionMissile::Drop();
}

void Bomb::OnCreate()
{
    ExplosionMissile::OnCreate();
    _modelLocalRotation = model->GetLocalRotation();
}

void Bomb::OnUpdate()
{
    ExplosionMissile::OnUpdate();
    if (!isRelease || isDestroy)
        return;
    constexpr float Tumble = 500; ///< Degrees a second at most, about each axis, for each unit of speed.
    RandomStream& random = Random::Cosmetic();
    const float most = speed * Tumble * DeltaTime();
    model->SetLocalRotation(model->GetLocalRotation() *
                            FromEuler({random.Range(0.0f, most), random.Range(0.0f, most), random.Range(0.0f, most)}));
}

} // namespace Weapons::EnemyWeapons
