#include "Scripts/Characters/EnemyProperties/Aimable.h"

#include "Engine/Core/Clock.h"
#include "Engine/Timing/Tween.h"
#include "Scripts/Managers/LevelManager.h"

using namespace Engine;

namespace Characters::EnemyProperties {

void Aimable::Describe(Schema<Aimable>& schema)
{
    schema.Field("weight", &Aimable::weight).AtLeast(0);
    schema.AfterLoad(&Aimable::CheckSolver);
}

void Aimable::StartAim(Object* target, float aimTime)
{
    // The hero may be gone before the aim begins.
    if (!target)
        return;
    _active = true;
    _originTarget = target;
    if (!_cloneTarget) {
        const Ref<Managers::DynamicObjects> level = Managers::LevelManager::Instance->currentDynamicObjects;
        // Under the level's live content, so that a retry or the next level takes it away.
        Object& parent = level ? level->GetObject() : *GetObject().GetParent();
        _cloneTarget = &parent.AddChild(std::make_unique<Object>("CloneTarget"));
        _cloneTarget->SetPosition(target->GetPosition());
    }
    _aimSolver->SetEnabled(true);
    _aimSolver->target = _cloneTarget;
    TweenWeight(1, aimTime);
}

void Aimable::FinishAim(float time)
{
    _active = false;
    TweenWeight(0, time);
}

void Aimable::Disable()
{
    _active = false;
    _aimSolver->SetEnabled(false);
}

void Aimable::OnAwake()
{
    _aimSolver = GetObject().GetComponent<AimSolver>();
    _aimSolver->SetEnabled(false);
}

void Aimable::OnUpdate()
{
    if (!_active)
        return;
    // A revive destroys the hero that was aimed at, and a retry the stand-in: the aim stays where it was.
    if (!_originTarget || !_cloneTarget) {
        _active = false;
        return;
    }
    const Vec3 target = _originTarget->GetPosition();
    const Vec3 clone = _cloneTarget->GetPosition();
    const float x = GetObject().GetPosition().x;
    if ((target.x < x && x < clone.x) || (clone.x < x && x < target.x)) {
        _cloneTarget->SetPosition(target);
        enemy->Flip(!enemy->isFlip);
        return;
    }
    constexpr float FollowRate = 100; ///< With a weight of 1, it catches up in a frame at up to 100 frames a second.
    const float share = glm::clamp(weight * FollowRate * DeltaTime(), 0.0f, 1.0f);
    _cloneTarget->SetPosition(glm::mix(clone, target, share));
}

void Aimable::TweenWeight(float to, float seconds)
{
    AimSolver* solver = _aimSolver.Get();
    // The tween dies with the solver, so it never reaches a solver that is gone.
    Tween::Between(*solver, solver->positionWeight, to, seconds,
                   [solver](float value) { solver->positionWeight = value; });
}

void Aimable::CheckSolver() const
{
    ExpectContent(GetObject().GetComponent<AimSolver>() && GetObject().GetComponent<Enemy>(),
                  "an AimSolver and an enemy beside the Aimable");
}

} // namespace Characters::EnemyProperties
