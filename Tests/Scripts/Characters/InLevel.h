#pragma once

#include "Scripts/Characters/HarmLessEnemy.h"
#include "Scripts/Characters/Hero.h"
#include "Tests/Support/Headless.h"
#include "Tools/Driver/Playtest.h"

#include <gtest/gtest.h>

namespace Testing {

/// The real game at one of its levels, from the loading scene: the hero and the enemies are in place, and the attempt
/// has not started.
class InLevel : public ::testing::Test {
public:
    static constexpr int FramesPerSecond = 60;

protected:
    void Open(int level = 1);

    void RunFrames(int count) { _play->RunFrames(count); }
    /// Of game time, so that slow motion makes it more frames.
    void RunFor(double seconds);

    Characters::Hero& Hero() const;
    std::vector<Characters::Enemy*> Enemies() const;
    /// One more harmless enemy in the level's content, from the keys of a placement: `at: [0, 0], animation: Speak`.
    Characters::HarmLessEnemy& Place(std::string_view placement) const;

private:
    Headless _headless;
    std::optional<Driver::Playtest> _play;
};

} // namespace Testing
