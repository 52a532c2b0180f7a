#pragma once

#include "Engine/Animation/AnimationController.h"
#include "Engine/Scene/Listed.h"

namespace Engine {

/// Poses the bones below its object, in game time, for as long as it is enabled.
class Animator final : public Listed<Animator> {
public:
    static void Describe(Schema<Animator>& schema);

    const AnimationController& GetController() const { return *controller; }
    const std::string& GetState() const { return GetClip().name; }
    /// Seconds of game time since the state began.
    float GetStateTime() const { return _time; }

    /// Starts a state from its beginning. The body gets there over `transition` times the length of the state it
    /// leaves. A state that the controller lacks logs a warning and changes nothing.
    void CrossFade(std::string_view state, float transition);

    void Advance();

private:
    struct Bone {
        Ref<Object> object;
        Pose rest;
        BoneOffset shown{};
        BoneOffset left{}; ///< Where the fade began.
    };

    void OnCreate() override;
    void CheckBones() const;
    const AnimationClip& GetClip() const { return _clip ? *_clip : controller->GetClips().front(); }
    void TurnToCamera();

    AnimationController* controller = nullptr;
    /// A body that faces along the screen turns this far toward the camera, as an actor does, to show its face.
    float turnToCamera = 0;

    std::vector<Bone> _bones;
    const AnimationClip* _clip = nullptr;
    float _time = 0;
    float _fadeLength = 0;
    float _heading = 0; ///< Degrees from facing the camera.
    bool _isPosed = false;
};

} // namespace Engine
