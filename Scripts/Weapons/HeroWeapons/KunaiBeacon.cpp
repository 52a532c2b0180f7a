#include "Scripts/Weapons/HeroWeapons/KunaiBeacon.h"

#include "Engine/Core/Clock.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Physics/RigidBody.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Utils/Util.h"

using namespace Engine;

namespace Weapons::HeroWeapons {
namespace {

constexpr float Still = 0.3f; ///< Units a second.

} // namespace

void KunaiBeacon::Describe(Schema<KunaiBeacon>& schema)
{
    schema.Field("look", &KunaiBeacon::look).Required();
    schema.Field("rolling", &KunaiBeacon::rolling).AtLeast(0);
    schema.Field("reach", &KunaiBeacon::reach).AtLeast(0);
    schema.Field("settle", &KunaiBeacon::settle).AtLeast(0);
    schema.AfterLoad(&KunaiBeacon::CheckPlace);
}

void KunaiBeacon::OnCreate()
{
    _weapon = GetObject().GetParent()->GetComponent<HeroWeapon>();
    look->SetActive(false);
}

void KunaiBeacon::CheckPlace() const
{
    const Object* parent = GetObject().GetParent();
    ExpectContent(parent && parent->GetComponent<HeroWeapon>(), "a KunaiBeacon on a child of the kunai");
}

void KunaiBeacon::OnLateUpdate()
{
    const Ref<Managers::GameManager> flow = Managers::GameManager::Instance;
    const bool waiting = _weapon->IsOut() && flow && !flow->finishLevel;
    const auto* body = _weapon->GetObject().GetComponent<RigidBody>();
    const float speed = body ? glm::length(body->GetVelocity()) : 0;
    // Once shown it stays through the little hops, until the kunai flies again or is taken back.
    const bool settling = waiting && speed < rolling;
    if (settling && IsLow(speed))
        _downFor += DeltaTime();
    else if (!settling || !IsShown())
        _downFor = 0;
    look->SetActive(_downFor >= settle);
    // Upright on the screen, however the kunai has come to rest.
    GetObject().SetRotation(NoRotation);
}

bool KunaiBeacon::IsLow(float speed) const
{
    // Held still by whatever it sticks to, or low over what it lies on.
    if (speed < Still)
        return true;
    const auto below = Utils::Util::GetRaycastHit(_weapon->GetObject().GetPosition(), -Up, Layer::Wall);
    return below && below->distance < reach;
}

} // namespace Weapons::HeroWeapons
