#pragma once

#include "Engine/Timing/Cancellation.h"
#include "Engine/Timing/Task.h"
#include "Scripts/Characters/EnemyProperties/EnemyProperty.h"

#include <optional>

namespace Weapons::EnemyWeapons {
class EnemyWeapon;
}

namespace Characters::EnemyProperties {

/// What every Quibbon has: a show of numbered variants of one state ("Dance 1", "Dance 2", ...) and the bits of costume
/// that it wears, which fall off when it dies.
class Quibbon : public EnemyProperty<> {
public:
    static void Describe(Engine::Schema<Quibbon>& schema);

    /// One variant, drawn at random, that stays until the enemy plays something else. A series under way stops.
    virtual void PlayRandomAnimations();
    /// One variant, or with `changeAnimations` one after another until the enemy dies or something else is asked for.
    virtual Engine::Task PlayAnimations();
    /// Stops the series where it waits.
    virtual void CancelActions();
    /// At its death: every prop still worn falls off.
    virtual void OnDead();
    /// Worn or fallen.
    virtual int GetPropsCount() const;
    /// Knocks off `amount` of the props still worn, drawn at random; all that are left when fewer remain.
    virtual void DismemberedRandomProps(int amount);
    /// Knocks off every prop still worn.
    virtual void DismemberedProps();

protected:
    void OnAwake() override {}
    void OnStart() override;

    bool changeAnimations = false;
    float waitTime = 0; ///< Seconds of game time between two variants of a series.
    std::optional<Engine::CancellationSource> tokenSource;

private:
    int CountVariants() const;
    void KnockOff(Weapons::EnemyWeapons::EnemyWeapon& prop) const;
    void CheckContent() const;

    std::optional<AnimationType> animationType; ///< The show it puts on, if any.
    std::vector<Engine::Ref<Weapons::EnemyWeapons::EnemyWeapon>> props;
};

} // namespace Characters::EnemyProperties
