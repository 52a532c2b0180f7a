#pragma once

#include "Engine/Animation/AimSolver.h"
#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/EnemyProperties/EnemyProperty.h"

namespace Characters::EnemyProperties {

/// Points the enemy's weapon arm at a target. The arm follows a stand-in that trails the target, and the enemy turns
/// round when the target passes to his other side.
class Aimable : public EnemyProperty<> {
public:
    static void Describe(Engine::Schema<Aimable>& schema);

    /// Raises the aim toward `target` over `aimTime` seconds of game time. Without a target nothing is aimed at.
    void StartAim(Engine::Object* target, float aimTime);
    /// Lowers the aim over `time` seconds of game time.
    void FinishAim(float time);
    /// Stops or resumes the stand-in's following; the arm keeps its aim.
    void SetActive(bool val) { _active = val; }
    /// Lets the arm go at once.
    void Disable();
    /// The stand-in that the arm points at. Null before the first aim.
    Engine::Object* GetTarget() const { return _cloneTarget.Get(); }

protected:
    void OnAwake() override;

private:
    void OnUpdate() override;
    void TweenWeight(float to, float seconds);
    void CheckSolver() const;

    float weight = 1; ///< How fast the stand-in catches up with the target.
    Engine::Ref<Engine::AimSolver> _aimSolver;
    Engine::Ref<Engine::Object> _cloneTarget;
    Engine::Ref<Engine::Object> _originTarget;
    bool _active = false;
};

} // namespace Characters::EnemyProperties
