#pragma once

#include "Engine/Scene/Listed.h"

namespace Engine {

/// A rectangle in its object's space.
class Area final : public Component {
public:
    static void Describe(Schema<Area>& schema);

    /// In the world.
    Rect GetRect() const;

private:
    void Check() const;

    Rect rect;
};

/// Keeps the view of the follow camera on its object inside an area. A view that is too large is centred on it.
class CameraConfiner final : public Component {
public:
    Vec2 Confine(const Vec2& center, const Vec2& viewSize) const;

    Ref<Area> area;
};

/// Shakes the follow camera on its object.
class CameraNoise final : public Component {
public:
    static void Describe(Schema<CameraNoise>& schema);

    Vec2 GetOffset() const;

    float amplitude = 0;

private:
    float reach = 0.06f; ///< How far it strays at an amplitude of 1.
    float frequency = 14;
};

/// A way of looking at the scene. It draws nothing: the `CameraDirector` gives the real camera the view of one.
class FollowCamera final : public Listed<FollowCamera> {
public:
    struct View {
        Vec2 center{0};
        float size = 0; ///< Half its height.
    };

    static void Describe(Schema<FollowCamera>& schema);

    int GetPriority() const { return priority; }
    /// Moves after what it follows, and gives its view. `aspect` is the screen's width over its height.
    View Advance(float aspect);

    Ref<Object> follow; ///< With none it stays where it is.
    float size = 5;

private:
    void OnCreate() override;
    void OnEnable() override;

    int priority = 0;
    Vec2 offset{0};
    Vec2 lag{0}; ///< Seconds of real time by which it trails.

    Ref<CameraConfiner> _confiner;
    Ref<CameraNoise> _noise;
    bool _onTarget = false; ///< Until then it jumps instead of trailing.
};

/// Gives the camera on its object the view of the active follow camera of highest priority, and blends at a change.
class CameraDirector final : public Listed<CameraDirector> {
public:
    static void Describe(Schema<CameraDirector>& schema);

    void Advance();

    float blendTime = 0; ///< Seconds of game time, for the next change.

private:
    void CheckCamera() const;

    Ref<FollowCamera> _live;
    FollowCamera::View _shown;
    FollowCamera::View _left; ///< Where the blend began.
    float _blendLength = 0;
    float _blendElapsed = 0;
};

} // namespace Engine
