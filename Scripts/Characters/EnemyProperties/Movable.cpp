/*
 * Walks an enemy between points given as x values, at the height and depth where it stood when the
 * first delay ended. One routine picks the target, turns the enemy, starts a tween that moves the
 * object, then sleeps through the leg and a random pause. The tween ends the leg itself, by going
 * to idle and telling the enemy through `IMovable`.
 */
#include "Scripts/Characters/EnemyProperties/Movable.h"

#include "Engine/Core/Names.h"
#include "Engine/Core/Random.h"

using namespace Engine;

namespace Characters::EnemyProperties {
namespace {

/// A leg shorter than this is no leg: it stands on its point.
constexpr float ArrivedTime = 0.01f;

} // namespace

void Movable::Describe(Schema<Movable>& schema)
{
    schema.Field("movingPoints", &Movable::movingPoints);
    schema.Field("speed", &Movable::speed).Positive();
    schema.Field("delay", &Movable::delay).AtLeast(0);
    // A pause is drawn from 1 to `wait` - 1 seconds: there is none to draw below 1.
    schema.Field("wait", &Movable::wait).AtLeast(1);
    schema.AfterLoad(&Movable::CheckEnemy);
}

void Movable::CheckToMove()
{
    if (movingPoints.size() > 1)
        moveCoroutine = StartRoutine(DoMoveCoroutine());
}

void Movable::CancelActions()
{
    // The tween moves the object on its own: with only the routine stopped, the leg would run to
    // its end.
    if (moveTweener)
        moveTweener->Kill();
    moveCoroutine.Stop();
}

void Movable::OnAwake()
{
    if (enemy->faceRotations.empty())
        enemy->faceRotations = {{0, 90, 0}, {0, -90, 0}};
}

void Movable::OnStart()
{
    CheckToMove();
}

Routine Movable::DoMoveCoroutine()
{
    if (enemy->isDead || movingPoints.size() < 2)
        co_return;
    co_await Seconds(delay);
    Object& object = GetObject();
    // Built once: a restart keeps the first points, wherever the enemy was stopped.
    if (movingPositions.empty()) {
        const Vec3 here = object.GetPosition();
        for (const float x : movingPoints)
            movingPositions.emplace_back(x, here.y, here.z);
    }
    targetPosition = movingPositions[0];
    while (!enemy->isDead) {
        float duration = glm::distance(object.GetPosition(), targetPosition) / speed;
        // After a full leg the enemy stands on its target, so the next point is taken, and the
        // first again after the last: 0, 1, 2, 0 for three points.
        if (duration <= ArrivedTime) {
            nextPosIndex = (nextPosIndex + 1) % int(movingPositions.size());
            targetPosition = movingPositions[nextPosIndex];
            duration = glm::distance(object.GetPosition(), targetPosition) / speed;
        }
        enemy->Flip(targetPosition.x <= object.GetPosition().x);
        Walk(duration);
        // `Walk` returns at once, so this wait covers the leg too: 2 units at 0.5 a second and a
        // pause of 3 make 7 s.
        co_await Seconds(duration + float(DrawPause()));
    }
}

int Movable::DrawPause() const
{
    // With `wait` at 1 the range would run from 1 down to 0.
    return wait <= 1 ? 1 : Random::Get().Range(1, wait - 1);
}

void Movable::Walk(float duration)
{
    enemy->ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Walk), Character::UsualTransition);
    moveTweener =
        &Tween::Between(*this, GetObject().GetPosition(), targetPosition, duration,
                        [this](const Vec3& position) { GetObject().SetPosition(position); })
             .SetEase(Ease::Linear)
             .OnComplete([this] {
                 enemy->ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Idle), Character::UsualTransition);
                 if (IMovable* movable = property())
                     movable->OnMoveComplete();
             });
}

void Movable::CheckEnemy() const
{
    ExpectContent(dynamic_cast<IMovable*>(GetObject().GetComponent<Enemy>()) != nullptr,
                  "an enemy that patrols beside the Movable");
}

} // namespace Characters::EnemyProperties
