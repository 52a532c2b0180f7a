#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Timing/Task.h"
#include "Scripts/Characters/BodyPart.h"

namespace Characters {

/// An animated body that can die: it falls as a ragdoll, and may lose limbs.
///
/// A `transitionDuration` is a share of the length of the state being left, not seconds.
class Character : public Engine::Component {
public:
    static constexpr float OutlineWidth = 0.75f;    ///< Of the black line round every body.
    static constexpr float UsualTransition = 0.25f; ///< The cross-fade that most state changes take.

    static void Describe(Engine::Schema<Character>& schema);

    /// Draws the black line round it, where it can be seen.
    void EnableOutline() const;

    /// Neither of these does anything once it is dead. Only the second starts the current state again.
    void ChangeAnimationState(std::string_view newState, float transitionDuration);
    void ChangeAnimationStateAcceptDuplicate(std::string_view newState, float transitionDuration);
    /// Then waits for as long as the clip of that name is, if there is one.
    Engine::Task ChangeAndWaitAnimationState(std::string_view newState, float transitionDuration);
    Engine::Task ChangeAndWaitAnimationState(std::string_view newState, Engine::CancellationToken cancellationToken,
                                             float transitionDuration);

    /// Lets the bones fall loose, and takes the animator, the main collider and the main body out of play.
    void EnableRagDoll();
    /// Hands the body back to the animator, with its main collider and main body.
    void DisableRagDoll();

    /// Kills it. However many causes meet, it dies once: a class's own death goes in `Die`.
    void SetDead();
    /// Cuts `slot` of the listed limbs loose, chosen at random; all of them when the rig has no more joints than that.
    void DismemberedBody(int slot) const;
    /// Pushes the ragdoll away from an explosion.
    virtual void AddAffectToRagDollBody(float force, const Engine::Vec3& pos, float radius);

    /// The main body and collider, on its own object. A preview has no collider.
    Engine::RigidBody* GetRigidBody() const { return Rigidbody.Get(); }
    Engine::Collider* GetCollider() const { return Collider.Get(); }

    Engine::Ref<Engine::Object> chest;      ///< Where it aims from, is aimed at, and bleeds.
    Engine::Ref<Engine::Animator> Animator; ///< The first below its object. A body without one ignores state changes.
    bool isDead = false;                    ///< For good, once it is set.

protected:
    void OnCreate() override;
    /// The death itself, which `SetDead` runs once, with `isDead` already set. An override runs this one too.
    virtual void Die();
    /// The bones that can be cut loose.
    virtual std::vector<std::string_view> BodyPartNames() const;

    /// Null without an animator, or when it has no clip of that name.
    const Engine::AnimationClip* FindClip(std::string_view name) const;

    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    Engine::Ref<Engine::RigidBody> Rigidbody;
    Engine::Ref<Engine::Collider> Collider;
    std::string CurrentAnimationState;
    bool RagDollEnable = false;

private:
    static std::vector<std::string_view> GetSubArrayBySlot(int slot, std::vector<std::string_view> names);

    void InitRagDoll();
    void CheckRagDoll() const;

    std::vector<Engine::Ref<Engine::Outline>> outlines;
    Engine::Ref<Engine::Object> ragDollRig;

    std::vector<Engine::Ref<BodyPart>> BodyParts;
    std::vector<Engine::Ref<Engine::Collider>> RagDollColliders;
    std::vector<Engine::Ref<Engine::RigidBody>> RagDollRigidbodies;
};

} // namespace Characters
