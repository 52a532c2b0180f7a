/*
 * Runs a character's animation states and its change from an animated body to a loose ragdoll.
 * OnCreate caches the components and the bones and leaves the ragdoll off. SetDead lets Die run
 * once, which reports the kill, frees the bones and adds the blood. From then on isDead blocks
 * further state changes, while CurrentAnimationState is what lets a repeated request be dropped.
 */
#include "Scripts/Characters/Character.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/Joint.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Scripts/Managers/VfxManager.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace Characters {

void Character::Describe(Schema<Character>& schema)
{
    schema.Field("chest", &Character::chest).Required();
    schema.Field("renderers", &Character::renderers);
    schema.Field("outlines", &Character::outlines);
    schema.Field("ragDollRig", &Character::ragDollRig);
    schema.AfterLoad(&Character::CheckRagDoll);
}

void Character::EnableOutline() const
{
    for (const Ref<Outline>& outline : outlines) {
        if (outline)
            outline->Show(Black, OutlineWidth);
    }
}

void Character::ChangeAnimationState(std::string_view newState, float transitionDuration)
{
    if (newState != CurrentAnimationState)
        ChangeAnimationStateAcceptDuplicate(newState, transitionDuration);
}

void Character::ChangeAnimationStateAcceptDuplicate(std::string_view newState, float transitionDuration)
{
    if (isDead || !Animator)
        return;
    Animator->CrossFade(newState, transitionDuration);
    // Recorded only when the cross-fade was asked for, so a request refused for death or a missing
    // animator does not pass for the current state.
    CurrentAnimationState = newState;
}

Task Character::ChangeAndWaitAnimationState(std::string_view newState, float transitionDuration)
{
    return ChangeAndWaitAnimationState(newState, {}, transitionDuration);
}

Task Character::ChangeAndWaitAnimationState(std::string_view newState, CancellationToken cancellationToken,
                                            float transitionDuration)
{
    // The wait below does not depend on whether this changed anything: a state that is already
    // running is still waited for by its full clip length. A name without a clip ends the task
    // with no wait.
    ChangeAnimationState(newState, transitionDuration);
    if (const AnimationClip* clip = FindClip(newState))
        co_await Seconds(clip->GetLength()).Unless(cancellationToken);
}

void Character::SetDead()
{
    // Two causes can meet in one step, a kunai and a blast. A second death would count a second kill.
    if (!std::exchange(isDead, true))
        Die();
}

void Character::DismemberedBody(int slot) const
{
    if (!ragDollRig)
        return;
    const std::vector<Ref<Joint>> joints = ragDollRig->GetComponentsBelow<Joint>();
    // With 8 joints and a slot of 2, two names are drawn at random. With 2 joints the test 2 < 2
    // fails and the whole list is used. A name that no joint's object bears cuts nothing.
    const std::vector names = slot < int(joints.size()) ? GetSubArrayBySlot(slot, BodyPartNames()) : BodyPartNames();
    for (const Ref<Joint>& joint : joints) {
        if (std::ranges::count(names, joint->GetObject().GetName()) > 0)
            joint->Destroy();
    }
}

void Character::AddAffectToRagDollBody(float force, const Vec3& pos, float radius)
{
    // The bones are kinematic until EnableRagDoll has run, so a push before that does not throw
    // them.
    for (const Ref<RigidBody>& body : RagDollRigidbodies)
        body->AddExplosionImpulse(force, pos, radius);
}

void Character::OnCreate()
{
    Animator = GetObject().GetComponentBelow<Engine::Animator>();
    Rigidbody = GetObject().GetComponent<RigidBody>();
    Collider = GetObject().GetComponent<Engine::Collider>();
    // This comes last because it ends in DisableRagDoll, which uses the animator, body and
    // collider found above.
    InitRagDoll();
}

void Character::Die()
{
    // It is dead already, for whatever the report sets off; the body changes after it.
    Managers::CharacterManager::Instance->OnKillCharacter(this);
    EnableRagDoll();
    for (const Ref<BodyPart>& part : BodyParts)
        part->GetObject().SetLayer(Layer::Dead);
    Managers::VfxManager::Instance->AddEffect(chest->GetPosition(), EffectType::Blood);
}

std::vector<std::string_view> Character::BodyPartNames() const
{
    return {"orvelk_3D_rig:Shoulder_L", "orvelk_3D_rig:Shoulder_R", "orvelk_3D_rig:Head_M", "orvelk_3D_rig:Hip_L",
            "orvelk_3D_rig:Hip_R"};
}

const AnimationClip* Character::FindClip(std::string_view name) const
{
    return Animator ? Animator->GetController().FindClip(name) : nullptr;
}

std::vector<std::string_view> Character::GetSubArrayBySlot(int slot, std::vector<std::string_view> names)
{
    // The loop below skips duplicates, so asking for more names than there are would never end;
    // the whole list is returned instead. For the same reason the names have to differ from one
    // another. A slot of 0 gives an empty list.
    if (int(names.size()) < slot)
        return names;
    std::vector<std::string_view> chosen;
    while (int(chosen.size()) < slot) {
        // A name already chosen is thrown away and drawn again, so with 5 names and a slot of 5
        // all of them come out, in random order.
        const std::string_view name = Random::Get().Pick(names);
        if (std::ranges::count(chosen, name) == 0)
            chosen.push_back(name);
    }
    return chosen;
}

void Character::InitRagDoll()
{
    if (!ragDollRig)
        return;
    BodyParts = ragDollRig->GetComponentsBelow<BodyPart>();
    // One collider and one body are stored for each bone, and the methods that switch the ragdoll
    // use them without a null test. CheckRagDoll looks for both after loading.
    for (const Ref<BodyPart>& part : BodyParts) {
        RagDollColliders.emplace_back(part->GetObject().GetComponent<Engine::Collider>());
        RagDollRigidbodies.emplace_back(part->GetObject().GetComponent<RigidBody>());
    }
    // The bones start kinematic and without collisions, so that the animator alone moves them. A
    // character without a rig has returned above, and its main body and collider stay as they were
    // loaded.
    DisableRagDoll();
}

void Character::EnableRagDoll()
{
    RagDollEnable = true;
    // The animator has to stop, or it would go on posing the bones against the physics.
    if (Animator)
        Animator->SetEnabled(false);
    if (Collider)
        Collider->SetEnabled(false);
    // With its collider off, a main body left dynamic would fall through the level, so it is held
    // still while the bones drop.
    if (Rigidbody)
        Rigidbody->SetKinematic(true);
    // Colliders come on before the bodies are let go, so no bone is loose without one.
    for (const Ref<Engine::Collider>& collider : RagDollColliders)
        collider->SetEnabled(true);
    for (const Ref<RigidBody>& body : RagDollRigidbodies)
        body->SetKinematic(false);
}

void Character::DisableRagDoll()
{
    RagDollEnable = false;
    // The bones are put to rest before the animator and the main body take over again.
    for (const Ref<Engine::Collider>& collider : RagDollColliders)
        collider->SetEnabled(false);
    for (const Ref<RigidBody>& body : RagDollRigidbodies)
        body->SetKinematic(true);
    if (Animator)
        Animator->SetEnabled(true);
    if (Collider)
        Collider->SetEnabled(true);
    if (Rigidbody)
        Rigidbody->SetKinematic(false);
}

void Character::CheckRagDoll() const
{
    // A character without a rig is accepted: its bone lists stay empty, and at death it only loses
    // its animator, main collider and main body.
    if (!ragDollRig)
        return;
    // The ragdoll switches every bone's body and collider on and off.
    for (const Ref<BodyPart>& part : ragDollRig->GetComponentsBelow<BodyPart>()) {
        const Object& bone = part->GetObject();
        ExpectContent(bone.GetComponent<RigidBody>() != nullptr && bone.GetComponent<Engine::Collider>() != nullptr,
                      fmt::format("a RigidBody and a collider on the bone \"{}\"", bone.GetName()));
    }
}

} // namespace Characters
