/*
 * Breaks a crate into its child pieces, once. Break turns off the crate's own solid collider,
 * frees and throws the pieces that OnCreate cached, and starts one DestroyDelay routine for each
 * piece collider still there, which later shrinks that piece and deactivates it.
 */
#include "Scripts/Blocks/BreakableBox.h"

#include "Engine/Timing/Tween.h"
#include "Scripts/Blocks/Pieces.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Utils/Colliders.h"

#include <utility>

using namespace Engine;

namespace Blocks {

void BreakableBox::Describe(Schema<BreakableBox>& schema)
{
    schema.Field("breakSounds", &BreakableBox::breakSounds);
    schema.AfterLoad(&BreakableBox::CheckBody);
}

void BreakableBox::Break(const Vec3& collisionPoint)
{
    constexpr float Impulse = 20;
    constexpr float Spin = 720;

    if (std::exchange(_isBreak, true))
        return;
    if (_rigidbody)
        _rigidbody->SetKinematic(true);
    // What is left of it is its trigger: it still notices the kunai, and blocks nobody.
    _collider->SetEnabled(false);
    Managers::SoundManager::Instance->PlaySfx(breakSounds, 1);

    Pieces::Loosen(_childColliders);
    Pieces::Scatter(_childRigidBodies, collisionPoint, Impulse, Spin);
    for (const Ref<Collider>& piece : _childColliders) {
        if (piece)
            StartRoutine(DestroyDelay(&piece->GetObject(), Pieces::LyingTime));
    }
}

void BreakableBox::OnCreate()
{
    _rigidbody = GetObject().GetComponent<RigidBody>();
    _collider = Utils::FindSolidCollider(GetObject());
    // The crate's own body is left out because Break makes it kinematic; Scatter would make it
    // dynamic again and throw it with the planks.
    _childRigidBodies = Pieces::FindBodies(GetObject(), false);
    _childColliders = Pieces::FindColliders(GetObject());
}

void BreakableBox::CheckBody() const
{
    ExpectContent(Utils::FindSolidCollider(GetObject()) != nullptr, "a solid collider beside the box");
}

Routine BreakableBox::DestroyDelay(Ref<Object> piece, float delay)
{
    co_await Seconds(delay);
    // The piece can be gone after the wait, and again by the end of the tween, so the reference is
    // tested both times.
    if (!piece)
        co_return;
    piece->TweenScale(Pieces::Gone, Pieces::ShrinkTime).OnComplete([piece] {
        if (piece)
            piece->SetActive(false);
    });
}

} // namespace Blocks
