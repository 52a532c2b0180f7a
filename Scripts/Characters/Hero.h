#pragma once

#include "Engine/Animation/LookAtSolver.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/Characters/Character.h"
#include "Scripts/HeroSkins/HeroSkinManager.h"
#include "Scripts/Weapons/HeroWeapons/HeroWeapon.h"

/// Where the hero is. He never hangs from a ceiling.
enum class PlaceType { Ground, Wall, Ceil, Air };

/// The side of a collider's bounds on which a point lies.
enum class PositionType { Left, Right, Bottom, Above, Unknown };

namespace Characters {

/// The sounds of landing on one map.
struct LandingSfx {
    static void Describe(Engine::Schema<LandingSfx>& schema);

    Engine::AudioClips sfx; ///< One of them is played at each landing.
};

/// The player's character. He throws the kunai, teleports to it, and lands or clings where he arrives.
class Hero final : public Character {
public:
    static void Describe(Engine::Schema<Hero>& schema);

    /// Puts the kunai in his hand.
    void SetWeapon(Weapons::HeroWeapons::HeroWeapon& heroWeapon);
    /// An id that names no skin changes nothing.
    void UseSkin(int id);
    /// True faces him toward -x.
    void Flip(bool value);
    /// What his head and arm turn toward while he aims.
    void SetLookAtTarget(Engine::Object& lookAtTarget);
    /// Turns his head and arm toward that target, or lets them go.
    void SetLookAtActive(bool value);
    /// The left hand for `Left`, the right for any other side.
    Engine::Object& GetHand(PositionType positionType) const { return GetHand(positionType == PositionType::Left); }
    Engine::Object& GetHand(bool left) const { return left ? *leftHand : *rightHand; }

    /// Winds up, throws the kunai and recoils. `direction` has unit length, or none.
    Engine::Task Shoot(Engine::Vec3 direction);
    /// Stops every landing, shot and teleport at its next wait.
    void CancelActions() { _tokenSource.Cancel(); }
    /// A wait in game time that `CancelActions` ends.
    Engine::Wait Delay(float time) const { return Engine::Seconds(time).Unless(_tokenSource.GetToken()); }

    /// He has not thrown yet.
    bool firstShoot() const { return _shootCount == 0; }
    /// He is winding up a throw.
    bool IsShooting() const { return _shooting; }
    /// He has left and not yet arrived.
    bool IsTeleporting() const { return _teleporting; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(Engine::Collider* other) override;
    void Die() override;
    std::vector<std::string_view> BodyPartNames() const override;
    void CheckParts() const;

    static PositionType GetPositionType(const Engine::Vec3& position, const Engine::Collider& col);
    bool IsClinging() const;
    Engine::Task GroundLanding();
    Engine::Task WallLanding();
    void PlayLandingSfx() const;

    Engine::Task Teleport();
    void DoTeleport();
    Engine::Vec3 GetAvailablePositionToTeleport(Engine::Vec3 pos) const;
    static std::string_view GetStringDirection(const Engine::Vec3& direction);
    std::string GetShootAnimationState(const Engine::Vec3& direction) const;
    std::pair<std::string, std::string> GetTeleportAnimationStates(const Engine::Vec3& direction) const;

    Engine::Ref<Engine::Object> model;
    Engine::Ref<Engine::Object> leftHand;
    Engine::Ref<Engine::Object> rightHand;
    Engine::Ref<Engine::ParticleSystem> wallSlipEffect;
    Engine::IntReference game_CurrentSkinId;
    Engine::IntReference var_ResourceLevelId;
    Engine::AudioClips disappearSfx;
    Engine::AudioClips appearSfx;
    std::vector<LandingSfx> landingSfx; ///< One for each map.

    Engine::Ref<Weapons::HeroWeapons::HeroWeapon> _heroWeapon;
    Engine::Ref<Engine::LookAtSolver> _lookAtSolver;
    Engine::Ref<HeroSkins::HeroSkinManager> _heroSkinManager;
    Engine::CancellationSource _tokenSource;
    PlaceType _placeType = PlaceType::Ground;
    bool _shooting = false; ///< He is winding up.
    Engine::Vec3 _shootDirection{0};
    bool _throwWeapon = false; ///< The kunai is out.
    bool _teleporting = false; ///< He has left and not yet arrived.
    std::optional<Engine::Vec3> _targetTeleportPosition;
    bool _fistCollision = true; ///< He has yet to touch the floor that he starts on.
    float _initDrag = 0;
    bool _flip = false;
    Engine::Ref<Engine::ParticleSystem> _shootEffect;
    int _shootCount = 0;
    Engine::AudioClips _defaultDisappearSfx;
};

} // namespace Characters
