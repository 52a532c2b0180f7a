/*
 * Makes a prop fall apart once, through a direct call to Break or when something tagged as the
 * player or the hero's weapon enters its trigger. Break switches off the prop's cached collider,
 * then loosens and scatters the cached pieces and starts a delayed shrink for each.
 */
#include "Scripts/Blocks/BreakableObjects.h"

#include "Engine/Timing/Tween.h"
#include "Scripts/Blocks/Pieces.h"
#include "Scripts/Managers/SoundManager.h"

#include <utility>

using namespace Engine;

namespace Blocks {

void BreakableObjects::Describe(Schema<BreakableObjects>& schema)
{
    schema.Field("audioClips", &BreakableObjects::audioClips);
    schema.AfterLoad(&BreakableObjects::CheckBody);
}

void BreakableObjects::Break(const Vec3& collisionPoint)
{
    constexpr float Impulse = 15;
    constexpr float Spin = 90;

    if (std::exchange(_isBreak, true))
        return;
    _collider->SetEnabled(false);
    Managers::SoundManager::Instance->PlaySfx(audioClips, 1);

    Pieces::Loosen(_childColliders);
    Pieces::Scatter(_childRigidBodies, collisionPoint, Impulse, Spin);
    for (const Ref<Collider>& piece : _childColliders) {
        if (piece)
            StartRoutine(DestroyDelay(&piece->GetObject(), Pieces::LyingTime));
    }
}

void BreakableObjects::OnCreate()
{
    _collider = GetObject().GetComponent<Collider>();
    // A rigid body on the prop itself is kept in the list, so it is thrown along with the pieces.
    _childRigidBodies = Pieces::FindBodies(GetObject(), true);
    _childColliders = Pieces::FindColliders(GetObject());
}

void BreakableObjects::OnTriggerEnter(Collider& other)
{
    if (_isBreak || !(other.GetObject().HasTag("Player") || other.GetObject().HasTag("HeroWeapon")))
        return;
    const Bounds bounds = other.GetBounds();
    // The other object's position is clamped into its own collider's bounds, since its origin may
    // lie outside them. With bounds from 2 to 3 on x and an origin at 0, the break starts from x =
    // 2.
    Break(glm::clamp(other.GetObject().GetPosition(), bounds.min, bounds.max));
}

void BreakableObjects::CheckBody() const
{
    ExpectContent(GetObject().GetComponent<Collider>() != nullptr, "a collider beside the prop");
}

Routine BreakableObjects::DestroyDelay(Ref<Object> piece, float delay)
{
    co_await Seconds(delay);
    // The pieces shrink out of sight but stay, until a retry takes the level away.
    if (piece)
        piece->TweenScale(Pieces::Gone, Pieces::ShrinkTime);
}

} // namespace Blocks
