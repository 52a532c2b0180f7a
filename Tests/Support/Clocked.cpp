#include "Tests/Support/Clocked.h"

#include "Engine/Core/Clock.h"

namespace Testing {

bool RunUntil(Driver::Playtest& game, const std::function<bool()>& condition, int most)
{
    for (int frame = 0; frame < most; ++frame) {
        if (condition())
            return true;
        game.RunFrames(1);
    }
    return condition();
}

void RunFor(Driver::Playtest& game, double seconds)
{
    // A hair short, so that rounding never costs a whole extra frame.
    const double end = Engine::Clock::Get().GetGameTime() + seconds - 1e-6;
    while (Engine::Clock::Get().GetGameTime() < end)
        game.RunFrames(1);
}

} // namespace Testing
