/*
 * Turns a share of time into a share of change, with each curve going from 0 at time 0 to 1 at
 * time 1.
 */
#include "Engine/Timing/Ease.h"

namespace Engine {
namespace {

constexpr float Overshoot = 1.70158f; ///< Gives ten percent.

float InBack(float time, float overshoot)
{
    return time * time * ((overshoot + 1) * time - overshoot);
}

} // namespace

float Evaluate(Ease ease, float time)
{
    const float left = 1 - time;
    switch (ease) {
    case Ease::Linear: return time;
    case Ease::InQuad: return time * time;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return time < 0.5f ? 2 * time * time : 1 - 2 * left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::OutBack: return 1 - InBack(left, Overshoot);
    case Ease::InOutBack: {
        constexpr float HalfOvershoot = Overshoot * 1.525f;
        // Each half is a whole back curve at double speed and half height, and they meet: at 0.5
        // the second gives 1 - InBack(1) / 2 = 0.5.
        return time < 0.5f ? InBack(2 * time, HalfOvershoot) / 2 : 1 - InBack(2 * left, HalfOvershoot) / 2;
    }
    }
    return time;
}

} // namespace Engine
