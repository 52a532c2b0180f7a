#include "Tools/Driver/Monkey.h"

#include "Tests/Support/Headless.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t Seed = 20;
constexpr std::int64_t Frames = 30000; ///< About eight minutes of a careless player.

Driver::Monkey::Report RunMonkey(const Testing::Headless& headless, std::int64_t frames)
{
    return Driver::Monkey({headless.Settings(), Seed, frames}).Run();
}

TEST(Monkey, ACarelessPlayerBreaksNothingAndTheGameCanBePlayedOn)
{
    const Testing::Headless headless;
    const Driver::Monkey::Report report = RunMonkey(headless, Frames);
    for (const std::string& fault : report.faults)
        ADD_FAILURE() << fault;
    EXPECT_TRUE(report.playedOn);
    EXPECT_GE(report.frames, Frames);
    // It got about: into attempts and out of them, and through more than the first screens.
    EXPECT_GE(report.levels.size(), 2u);
    EXPECT_GE(report.wins + report.losses, 2);
    EXPECT_GE(report.screens.size(), 4u) << report.ToJson().dump();
}

TEST(Monkey, ARunIsRepeatedByItsSeed)
{
    constexpr std::int64_t Short = 4000;
    std::vector<nlohmann::ordered_json> runs;
    for (int run = 0; run < 2; ++run) {
        const Testing::Headless headless;
        nlohmann::ordered_json report = RunMonkey(headless, Short).ToJson();
        report.erase("errors"); // Their wording may hold real times.
        runs.push_back(report);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

} // namespace
