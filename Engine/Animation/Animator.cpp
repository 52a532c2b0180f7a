/*
 * Plays one clip at a time on the bones below its object. CrossFade picks the clip and notes the
 * offsets to fade from, and each Advance moves time on, samples every bone and writes its pose
 * relative to the rest pose taken in OnCreate.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Loading/Schema.h"

namespace Engine {

void Animator::Describe(Schema<Animator>& schema)
{
    schema.Field("controller", &Animator::controller).Required();
    schema.Field("turnToCamera", &Animator::turnToCamera).AtLeast(0).AtMost(90);
    schema.AfterLoad(&Animator::CheckBones);
}

void Animator::CrossFade(std::string_view state, float transition)
{
    const AnimationClip* clip = controller->FindClip(state);
    if (!clip) {
        Log::Warning("\"{}\" has no animator state \"{}\"", GetObject().GetName(), state);
        return;
    }
    // GetClip still returns the state being left, so this must precede the change of _clip.
    // Leaving a 2-second clip with a transition of 0.25 fades for 0.5 seconds; before the first
    // pose there is nothing to fade from.
    _fadeLength = _isPosed ? transition * GetClip().GetLength() : 0;
    _clip = clip;
    _time = 0;
    // Starting from what is shown, even in the middle of another fade, avoids a jump.
    for (Bone& bone : _bones)
        bone.left = bone.shown;
}

void Animator::Advance()
{
    _time += DeltaTime();
    // With no fade length the comparison fails, so nothing is divided by zero.
    const float fade = _time < _fadeLength ? Evaluate(Ease::OutCubic, _time / _fadeLength) : 1;
    const AnimationClip::Moment moment = GetClip().FindMoment(_time);
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        bone.shown = bone.left.BlendTo(AnimationClip::Sample(i, moment), fade);
        if (bone.object) {
            bone.object->SetLocalPose({bone.rest.position + bone.shown.move, bone.rest.rotation * bone.shown.turn,
                                       bone.object->GetLocalScale()});
        }
    }
    if (turnToCamera > 0)
        TurnToCamera();
    _isPosed = true;
}

void Animator::OnCreate()
{
    for (const std::string& name : controller->GetBones()) {
        // Dereferenced without a test, relying on CheckBones to have refused missing bones.
        Object* bone = GetObject().FindBelow(name);
        _bones.push_back({bone, bone->GetLocalPose()});
    }
}

void Animator::CheckBones() const
{
    // Blamed on the controller, whose clips name the bone.
    for (const std::string& name : controller->GetBones()) {
        if (!GetObject().FindBelow(name))
            FailField("controller", fmt::format("a controller whose clips move only bones below the animator, but "
                                                "there is no \"{}\" for them to move",
                                                name));
    }
}

// The game turns a character round at once. The body follows in a blink, by way of the side that the player sees.
void Animator::TurnToCamera()
{
    constexpr float Lag = 0.035f;
    const Vec3 facing = GetObject().GetParent()->GetRotation() * Forward;
    // With turnToCamera at 30, facing +x gives 90 - 30 = 60 and facing -x gives -60, so the blend
    // between them passes through 0, facing the camera.
    const float goal = glm::degrees(std::atan2(facing.x, -facing.z)) - turnToCamera * facing.x;
    _heading = glm::mix(_heading, goal, _isPosed ? SmoothingShare(Lag, Clock::Get().GetRealDeltaTime()) : 1);
    GetObject().SetRotation(AroundAxis(Up, 180 - _heading));
}

} // namespace Engine
