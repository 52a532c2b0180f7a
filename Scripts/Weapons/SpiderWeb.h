#pragma once

#include "Engine/Graphics/Ramp.h"
#include "Engine/Graphics/StripRenderer.h"
#include "Engine/Timing/Task.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Utils/Spring.h"

namespace Weapons {

/// A rope from one of the hero's hands to a grapple point. Its end races out to the point, and it waves with a kick
/// that a spring settles to a straight line. It is only for the look; nothing else in the game depends on it.
class SpiderWeb final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SpiderWeb>& schema);

    /// The hero whose hand holds the rope. Nothing is drawn before. The content gives him.
    void SetHero(const Engine::Ref<Characters::Hero>& hero) { _hero = hero; }
    /// Starts a rope toward `target`, or moves the point of the rope that is out.
    void Shoot(const Engine::Vec3& target);
    /// Takes the rope away at once. The next one starts at the hand.
    void Clear();
    /// Takes it away after `delay` seconds of game time.
    Engine::Task Clear(float delay);

    PositionType positionType = PositionType::Right; ///< `Left` for the left hand, anything else the right.
    int quality = 20;                                ///< Segments of the rope.
    float damper = 14;                               ///< How soon the wave dies away.
    float strength = 800;                            ///< How fast it swings back.
    float velocity = 15;                             ///< The kick at the start of each rope.
    float waveCount = 3;                             ///< Half waves along the rope.
    float waveHeight = 1;                            ///< Units, at the top of the kick.
    Engine::Curve affectCurve{1}; ///< The wave's size along the rope, from the hand at 0 to the end at 1.

private:
    void CheckParts() const;
    void OnCreate() override;
    void OnLateUpdate() override;
    Engine::Vec3 GetHandPosition() const { return _hero->GetHand(positionType).GetPosition(); }
    void SetPoint(std::size_t index, const Engine::Vec3& world);

    Engine::Ref<Characters::Hero> _hero;
    bool _isShooting = false;
    Engine::Vec3 _grapplePoint{0};
    Utils::Spring _spring;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::Vec3 _currentGrapplePosition{0}; ///< The end as drawn.
};

} // namespace Weapons
