/*
 * Swings each item 10 degrees to either side of its starting angle, for as long as the component's
 * task runs. DoWiggle records those angles once, then starts one DoTilt per item for every swing.
 * OnUpdate separately keeps the whole object upright.
 */
#include "Scripts/Weapons/SpiderSense.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Timing/Tween.h"
#include "Scripts/Managers/TimeManager.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

using namespace Engine;
using Managers::TimeManager;

namespace Weapons {
namespace {

constexpr float TiltDegrees = 10;
constexpr float TiltTime = 0.2f;  ///< Real seconds in slow motion.
// Has to stay twice TiltTime, or a new swing would start while the last one is still moving the
// items.
constexpr float SwingTime = 0.4f; ///< Real seconds in slow motion, for a swing there and back.

Quat FromDegrees(const Vec3& angles)
{
    return Quat(glm::radians(angles));
}

} // namespace

void SpiderSense::Describe(Schema<SpiderSense>& schema)
{
    schema.Field("head", &SpiderSense::head).Required();
    schema.Field("items", &SpiderSense::items);
    schema.Operation("SetActive", &SpiderSense::SetActive);
}

void SpiderSense::OnStart()
{
    DoWiggle();
}

void SpiderSense::OnUpdate()
{
    // It faces the camera, and turns over when the head does, rolling about the forward axis.
    const bool headTurned = (head->GetRotation() * Vec3{1, 0, 0}).y > 0;
    // Quat takes w first, so {1, 0, 0, 0} is no turn at all.
    GetObject().SetRotation(headTurned ? glm::angleAxis(glm::pi<float>(), Vec3{0, 0, 1}) : Quat{1, 0, 0, 0});
}

Task SpiderSense::DoWiggle()
{
    _initRotations.clear();
    for (const Ref<Object>& item : items)
        _initRotations.push_back(item ? glm::degrees(glm::eulerAngles(item->GetLocalRotation())) : Vec3{0});
    // An empty slot got a zero entry above, so that both lists share their indices.
    while (true) {
        if (!items.empty() && items.front()) {
            for (std::size_t k = 0; k < items.size(); ++k)
                DoTilt(items[k], _initRotations[k]);
        }
        co_await Seconds(TimeManager::GetTime(SwingTime));
    }
}

// The parameters come by value, so the coroutine has its own copies after each wait.
Task SpiderSense::DoTilt(Ref<Object> item, Vec3 angles)
{
    const float seconds = TimeManager::GetTime(TiltTime);
    for (const float tilt : {TiltDegrees, -TiltDegrees}) {
        if (!item)
            co_return;
        const Quat from = item->GetLocalRotation();
        // Measured from the recorded angles, not from `from`, so the tilts do not add up over many
        // swings.
        const Quat to = FromDegrees({angles.x, angles.y, angles.z + tilt});
        Tween::Between(*item, 0.0f, 1.0f, seconds,
                       [item, from, to](float share) { item->SetLocalRotation(glm::slerp(from, to, share)); });
        co_await Seconds(seconds);
    }
}

} // namespace Weapons
