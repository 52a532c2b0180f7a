/*
 * Moves follow cameras after their objects and gives the real camera the view of the one with the
 * highest priority. `CameraDirector::Advance` drives it once the world has a follow camera: it
 * picks one, advances that one alone, and blends from the view last shown to the new one. The
 * follow camera confines its goal first, trails towards it, and adds its noise last. Advancing
 * writes to the objects' positions, so each call moves the picture on by a step.
 */
#include "Engine/Graphics/FollowCamera.h"

#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Timing/Ease.h"

#include <algorithm>
#include <numbers>

namespace Engine {

void Area::Describe(Schema<Area>& schema)
{
    schema.Field("rect", &Area::rect).Required();
    schema.AfterLoad(&Area::Check);
}

Rect Area::GetRect() const
{
    const Pose& pose = GetObject().GetPose();
    return {pose.ToWorld(Vec3{rect.min, 0}), pose.ToWorld(Vec3{rect.max, 0})};
}

void Area::Check() const
{
    ExpectContent(rect.min.x < rect.max.x && rect.min.y < rect.max.y, "a rectangle with a width and a height");
}

Vec2 CameraConfiner::Confine(const Vec2& center, const Vec2& viewSize) const
{
    if (!area)
        return center;
    const Rect rect = area->GetRect();
    // How far the centre may stray from the area's middle on each axis. An area 20 wide and a view
    // 16 wide leave 2 either way; a view wider than the area leaves 0, which pins it to the
    // middle.
    const Vec2 play = glm::max((rect.GetSize() - viewSize) / 2.0f, 0.0f);
    return glm::clamp(center, rect.GetCenter() - play, rect.GetCenter() + play);
}

void CameraNoise::Describe(Schema<CameraNoise>& schema)
{
    schema.Field("reach", &CameraNoise::reach).AtLeast(0);
    schema.Field("frequency", &CameraNoise::frequency).Positive();
}

Vec2 CameraNoise::GetOffset() const
{
    // Two waves that never fall into step.
    const double phase = Clock::Get().GetRealTime() * frequency * 2 * std::numbers::pi;
    // The second wave runs 2 / phi, about 1.24, times as fast as the first. With a reach of 0.06
    // and an amplitude of 2, neither axis strays beyond 0.12.
    return Vec2{std::sin(phase), std::cos(phase / std::numbers::phi * 2)} * reach * amplitude;
}

void FollowCamera::Describe(Schema<FollowCamera>& schema)
{
    schema.Field("follow", &FollowCamera::follow);
    schema.Field("size", &FollowCamera::size).Positive();
    schema.Field("priority", &FollowCamera::priority);
    schema.Field("offset", &FollowCamera::offset);
    schema.Field("lag", &FollowCamera::lag);
}

FollowCamera::View FollowCamera::Advance(float aspect)
{
    Vec2 center = GetObject().GetPosition();
    if (follow) {
        Vec2 goal = Vec2{follow->GetPosition()} + offset;
        // `size` is half the height, so an aspect of 1.5 and a size of 5 make a view of 15 by 10.
        if (_confiner)
            goal = _confiner->Confine(goal, Vec2{aspect, 1} * 2.0f * size);
        const float elapsed = Clock::Get().GetRealDeltaTime();
        const Vec2 share{SmoothingShare(lag.x, elapsed), SmoothingShare(lag.y, elapsed)};
        center = _onTarget ? glm::mix(center, goal, share) : goal;
        GetObject().SetPosition(Vec3{center, 0});
    }
    // Losing the target clears this too, so that a later one is jumped to.
    _onTarget = bool(follow);
    // The noise goes into the view alone. In the object's position it would feed the next step's
    // trailing.
    return {center + (_noise ? _noise->GetOffset() : Vec2{0}), size};
}

void FollowCamera::OnCreate()
{
    _confiner = GetObject().GetComponent<CameraConfiner>();
    _noise = GetObject().GetComponent<CameraNoise>();
}

void FollowCamera::OnEnable()
{
    Listed::OnEnable();
    _onTarget = false;
}

void CameraDirector::Describe(Schema<CameraDirector>& schema)
{
    schema.Field("blendTime", &CameraDirector::blendTime).AtLeast(0);
    schema.AfterLoad(&CameraDirector::CheckCamera);
}

void CameraDirector::Advance()
{
    if (FollowCamera::All().empty())
        return;
    // Needs the check for an empty list above. Among equal priorities the first in the list wins.
    FollowCamera* best = std::ranges::max(FollowCamera::All(), {}, &FollowCamera::GetPriority);
    if (best != _live.Get()) {
        // The first camera has nothing to blend from, so a length of 0 shows it at once.
        _blendLength = _live ? blendTime : 0;
        _blendElapsed = 0;
        // Starting from what is on the screen keeps a change in the middle of a blend from
        // jumping.
        _left = _shown;
        _live = best;
    }

    Camera& camera = *GetObject().GetComponent<Camera>();
    const Vec2 pixels = camera.GetPixelSize();
    const FollowCamera::View view = best->Advance(pixels.x / pixels.y);
    _blendElapsed += DeltaTime();
    // The strict comparison also keeps a length of 0 out of the division.
    const float share = _blendElapsed < _blendLength ? Evaluate(Ease::InOutQuad, _blendElapsed / _blendLength) : 1;
    _shown = {glm::mix(_left.center, view.center, share), glm::mix(_left.size, view.size, share)};
    GetObject().SetPosition(Vec3{_shown.center, 0});
    camera.size = _shown.size;
}

void CameraDirector::CheckCamera() const
{
    ExpectContent(GetObject().GetComponent<Camera>() != nullptr, "a Camera beside a CameraDirector");
}

} // namespace Engine
