#pragma once

#include "Scripts/Weapons/HeroWeapons/HeroWeapon.h"

namespace Weapons::HeroWeapons {

/// A ring that beats round the kunai where it lies or sticks after a throw, so that the player sees where a tap
/// would take the hero. It sits on a child of the kunai, and is gone while the kunai flies, while the hero teleports
/// to it or holds it, and once the attempt is over.
class KunaiBeacon final : public Engine::Component {
public:
    static void Describe(Engine::Schema<KunaiBeacon>& schema);

    bool IsShown() const { return look->IsActiveSelf(); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void CheckPlace() const;

    Engine::Ref<Engine::Object> look;
    float rolling = 4;    ///< Units a second: slower than this, it rolls or hops rather than flies.
    float reach = 0.6f;   ///< Units above what it lies on: a hop that stays lower is still lying there.
    float settle = 0.35f; ///< Seconds of game time it must stay that low and slow: longer than any bounce takes.

    Engine::Ref<HeroWeapon> _weapon;
    float _downFor = 0;
};

} // namespace Weapons::HeroWeapons
