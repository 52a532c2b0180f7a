#include "Scripts/SO/Events/Game Events/FinishLevelGameEvent.h"
#include "Scripts/SO/Events/Game Events/StartLevelGameEvent.h"
#include "Tests/Scripts/Startup/Startup.h"

namespace {

using namespace Startup;

/// Raises two records through the shipped event, and gives what a responder kept.
template <class Record>
std::vector<Record> KeptFromTwoRaises(const std::string& event, Record first, const Record& second)
{
    auto& raised = Asset<Engine::Event<Record>>("Events/" + event);
    std::vector<Record> kept;
    Listen(raised, [&](const Record& record) { kept.push_back(record); });
    raised.Raise(first);
    // Whoever raised it may change or reuse its own record afterwards.
    first = second;
    raised.Raise(first);
    return kept;
}

TEST(LevelPayloads, EachRaiseCarriesARecordOfItsOwn)
{
    Testing::Headless headless;
    App::Game game(headless.Settings());

    const Kwelo::StartLevel start{.levelId = 3, .enemyCount = 4, .bossLevel = false};
    const Kwelo::StartLevel boss{.levelId = 6, .enemyCount = 1, .bossLevel = true};
    EXPECT_EQ(KeptFromTwoRaises("event_StartLevel", start, boss), (std::vector{start, boss}));

    const Kwelo::FinishLevel win{.levelId = 3, .isWin = true, .timePlayed = 59};
    const Kwelo::FinishLevel loss{.levelId = 4, .isWin = false, .timePlayed = 12};
    EXPECT_EQ(KeptFromTwoRaises("event_FinishLevel", win, loss), (std::vector{win, loss}));
}

} // namespace
