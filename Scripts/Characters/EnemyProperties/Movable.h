#pragma once

#include "Engine/Loading/Schema.h"
#include "Engine/Timing/Tween.h"
#include "Scripts/Characters/EnemyProperties/EnemyProperty.h"
#include "Scripts/Characters/EnemyProperties/IMovable.h"

namespace Characters::EnemyProperties {

/// A patrol back and forth along points at the enemy's own height, with a pause of a few seconds at each.
class Movable : public EnemyProperty<IMovable> {
public:
    static void Describe(Engine::Schema<Movable>& schema);

    /// Starts the patrol, after its first delay, when there are points to walk between. The caller stops one first.
    virtual void CheckToMove();
    /// Stops where it is, in whatever it was playing.
    virtual void CancelActions();

    std::vector<Engine::Vec3> movingPositions; ///< The points, made when the first delay ends.

protected:
    void OnAwake() override;
    void OnStart() override;
    virtual Engine::Routine DoMoveCoroutine();

    std::vector<float> movingPoints; ///< The x of each point, in the order walked.
    float speed = 0.5f;              ///< Units a second.
    float delay = 2.0f;              ///< Seconds of game time before the first leg, and again at every restart.
    int wait = 5;                    ///< The pause after a leg is 1 s, or a whole number of seconds below this.
    Engine::Ref<Engine::Tween> moveTweener;
    Engine::RoutineHandle moveCoroutine;
    Engine::Vec3 targetPosition{0};
    int nextPosIndex = 0;

private:
    /// Whole seconds.
    int DrawPause() const;
    void Walk(float duration);
    void CheckEnemy() const;
};

} // namespace Characters::EnemyProperties
