#include "Engine/Ui/Label.h"
#include "Scripts/Constants.h"
#include "Tests/Scripts/Flow/Stage.h"

#include <set>

namespace {

constexpr int LastInOrder = Constants::LevelStartRandomLevels;
constexpr int LastLevel = Constants::TotalLevels;
constexpr int Remembered = 5; ///< The levels loaded last, which a draw avoids.

class LevelChoice : public Testing::Stage {
protected:
    /// Loads for the player's level number `level`, as the first set-up of "Main" does.
    void Load(int level)
    {
        Levels().SetUp(level);
        RunFrames(1);
        ASSERT_TRUE(RunUntil([] { return Levels().levelLoaded; }));
    }

    /// What many draws for a level number past the last one give.
    static std::set<int> Draws()
    {
        std::set<int> drawn;
        for (int draw = 0; draw < 2000; ++draw)
            drawn.insert(Levels().GetLevelId(LastInOrder + 1 + draw % 100));
        return drawn;
    }
};

TEST_F(LevelChoice, LevelsArePlayedInOrderUpToTheLastOne)
{
    Start(2);
    EXPECT_EQ(Shared<int>("var_ResourceLevelId").Get(), 2);
    for (int level = 1; level <= LastInOrder; ++level)
        EXPECT_EQ(Levels().GetLevelId(level), level);
}

TEST_F(LevelChoice, PastTheLastLevelADrawAvoidsTheFirstTwoTheLastAndTheFiveLoadedLast)
{
    Start(1);
    const int firstLoaded = LastLevel - Remembered + 1;
    for (int level = firstLoaded; level <= LastLevel; ++level)
        Load(level);

    std::set<int> expected;
    for (int level = Constants::MinLevelPlayable; level < firstLoaded; ++level)
        expected.insert(level);
    EXPECT_EQ(Draws(), expected);

    // Only five are remembered: the sixth load lets the first come back.
    Load(5);
    expected.erase(5);
    expected.insert(firstLoaded);
    EXPECT_EQ(Draws(), expected);
}

TEST_F(LevelChoice, TheLabelsShowThePlayersLevelNumberNotTheLevelDrawn)
{
    const int playersLevel = LastInOrder + 8;
    Start(playersLevel);
    const int drawn = Shared<int>("var_ResourceLevelId").Get();
    EXPECT_GE(drawn, Constants::MinLevelPlayable);
    EXPECT_LT(drawn, LastLevel);
    EXPECT_EQ(Engine::World::Get().GetScene().FindBelow("LevelText")->GetComponent<Engine::Label>()->GetText(),
              fmt::format("LEVEL {}", playersLevel));
    EXPECT_TRUE(Levels().currentHero);
}

} // namespace
