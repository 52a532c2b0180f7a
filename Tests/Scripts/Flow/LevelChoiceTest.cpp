#include "Engine/Ui/Label.h"
#include "Tests/Scripts/Flow/Stage.h"

#include <set>

namespace {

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
            drawn.insert(Levels().GetLevelId(43 + draw % 100));
        return drawn;
    }
};

TEST_F(LevelChoice, LevelsArePlayedInOrderUpToTheLastOne)
{
    Start(2);
    EXPECT_EQ(Shared<int>("var_ResourceLevelId").Get(), 2);
    for (int level = 1; level <= 42; ++level)
        EXPECT_EQ(Levels().GetLevelId(level), level);
}

TEST_F(LevelChoice, PastTheLastLevelADrawAvoidsTheFirstTwoTheLastAndTheFiveLoadedLast)
{
    Start(1);
    for (int level = 38; level <= 42; ++level)
        Load(level);

    std::set<int> expected;
    for (int level = 3; level <= 37; ++level)
        expected.insert(level);
    EXPECT_EQ(Draws(), expected);

    // Only five are remembered: the sixth load lets the first come back.
    Load(5);
    expected.erase(5);
    expected.insert(38);
    EXPECT_EQ(Draws(), expected);
}

TEST_F(LevelChoice, TheLabelsShowThePlayersLevelNumberNotTheLevelDrawn)
{
    Start(50);
    const int drawn = Shared<int>("var_ResourceLevelId").Get();
    EXPECT_GE(drawn, 3);
    EXPECT_LE(drawn, 41);
    EXPECT_EQ(Engine::World::Get().GetScene().FindBelow("LevelText")->GetComponent<Engine::Label>()->GetText(),
              "LEVEL 50");
    EXPECT_TRUE(Levels().currentHero);
}

} // namespace
