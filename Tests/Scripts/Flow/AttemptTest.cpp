/*
 * Plays attempts at a level from the home screen to a win, a loss, a retry or a revive, and checks
 * the events, the saved counters, the level's objects and the flow's flags. A test starts the game
 * at a level through the stage it derives from, presses play, kills characters directly and looks
 * at the outcome at once or after some time has run. References taken before a step show
 * afterwards whether an object was kept, replaced or destroyed.
 */
#include "Engine/Ui/Label.h"
#include "Scripts/AimController.h"
#include "Scripts/Monetization&Tracking/Ads/AdResultGameEvent.h"
#include "Scripts/SO/FinishLevel.h"
#include "Scripts/SO/StartLevel.h"
#include "Tests/Scripts/Flow/Stage.h"
#include "Tools/Driver/Bot.h"

namespace {

using Characters::Enemy;
using Characters::Hero;
using Engine::Object;
using Engine::Ref;
using Engine::Search;
using Kwelo::FinishLevel;
using Managers::DynamicObjects;
using Managers::Level;

class Attempt : public Testing::Stage {
protected:
    // Goes through the button as a player would, then closes the tutorial card. A failed assertion
    // leaves only this function, so the test that called it goes on.
    void Play()
    {
        ASSERT_TRUE(Game().Tap("Home/Play"));
        Driver::Bot::CloseTutorialCard(Game());
    }

    // Looked up by its key at each call, so it shows a change as soon as the game has made it.
    static int LevelNumber() { return Shared<int>("game_CurrentLevelId").Get(); }
    static int Losses() { return Shared<int>("var_LoseCount").Get(); }

    /// The content as the level holds it, switched off, for every retry and revive.
    static Object& Template() { return Levels().currentLevel->dynamicObjects->GetObject(); }

    // Keeps the order of the enemies, so that two results can be compared one by one.
    static std::vector<Engine::Vec3> PlacesOf(const std::vector<Ref<Enemy>>& enemies)
    {
        std::vector<Engine::Vec3> places;
        places.reserve(enemies.size());
        for (const Ref<Enemy>& enemy : enemies)
            places.push_back(enemy->GetObject().GetPosition());
        return places;
    }

    /// Within the settling of a body that has just been placed.
    static bool Near(const Engine::Vec3& place, const Engine::Vec3& expected)
    {
        return glm::distance(place, expected) < 0.01f;
    }
};

TEST_F(Attempt, PlayStartsTheAttemptOnceWithTheLevelsEnemies)
{
    Start(3);
    // Collects every start instead of the latest, so a second event would show as a second
    // element.
    std::vector<Kwelo::StartLevel> starts;
    Listen<Kwelo::StartLevel>("event_StartLevel", [&](const Kwelo::StartLevel& start) { starts.push_back(start); });

    Play();
    // Asks the flow directly for a start while the attempt is already running; this must raise
    // nothing.
    Flow().Play();

    EXPECT_EQ(starts, (std::vector{Kwelo::StartLevel{.levelId = 3, .enemyCount = 3, .bossLevel = false}}));
    EXPECT_TRUE(Flow().startLevel);
    EXPECT_TRUE(AimController::Instance->active);
}

TEST_F(Attempt, TheFirstDeathReportedDecidesWhenTheHeroAndTheLastEnemyFallTogether)
{
    for (const bool heroFirst : {true, false}) {
        SCOPED_TRACE(heroFirst ? "hero first" : "enemy first");
        Start(1);
        std::vector<FinishLevel> finishes;
        Listen<FinishLevel>("event_FinishLevel", [&](const FinishLevel& finish) { finishes.push_back(finish); });
        Play();

        if (heroFirst) {
            KillHero();
            KillEnemy(0);
        } else {
            KillEnemy(0);
            KillHero();
        }
        // One more check after the outcome is known must not report it again or move a counter
        // twice.
        Flow().CheckWinOrLose();

        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_EQ(finishes[0].isWin, !heroFirst);
        EXPECT_EQ(finishes[0].levelId, 1);
        // A win moves the saved level from 1 to 2 and leaves the losses at 0; a loss does the
        // opposite.
        EXPECT_EQ(LevelNumber(), heroFirst ? 1 : 2);
        EXPECT_EQ(Losses(), heroFirst ? 1 : 0);
        EXPECT_EQ(CountLog(heroFirst ? "Lose" : "Win"), 1);
    }
}

TEST_F(Attempt, EachDeathIsCountedOnce)
{
    Start(3);
    std::vector<int> kills;
    Listen<int>("event_KillEnemy", [&](const int& count) { kills.push_back(count); });
    Play();
    Managers::CharacterManager& characters = *Managers::CharacterManager::Instance;

    // Two blows in the same step, such as a blast and the kunai, report the same death twice.
    Enemy& first = *Levels().currentEnemies[0];
    first.SetDead();
    characters.OnKillCharacter(&first);
    KillEnemy(1);
    Hero& hero = *Levels().currentHero;
    hero.SetDead();
    characters.OnKillCharacter(&hero);

    // The event carries the running count, so a death counted twice would make the list 1, 2, 3.
    EXPECT_EQ(kills, (std::vector{1, 2}));
    EXPECT_EQ(DeadEnemies(), 2);
    EXPECT_EQ(CountLog("Kill Enemy"), 2);
    EXPECT_EQ(CountLog("Kill Hero"), 1);
    EXPECT_EQ(Losses(), 1);
}

TEST_F(Attempt, AWinIsSavedAtOnceAndTheNextLevelComesInBehindTheOverlay)
{
    Start(1);
    int saves = 0;
    Listen<>("event_SaveData", [&] { ++saves; });
    Play();
    // Kept to compare addresses, and used only up to the swap, while this level still exists.
    Level& played = *Levels().currentLevel;

    KillEnemy(0);
    // A loss reported after the win must change nothing: the level still goes up to 2 and is saved
    // once.
    Flow().Lose();
    EXPECT_EQ(LevelNumber(), 2);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(AimController::Instance->active);

    // Two seconds on, the next level waits switched off beside the one that was played.
    RunFor(2);
    RunFrames(3);
    // The search has to include inactive objects, because the level that waits is switched off.
    const std::vector<Ref<Level>> loaded = Levels().GetObject().GetComponentsBelow<Level>(Search::IncludeInactive);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].Get(), &played);
    EXPECT_FALSE(loaded[1]->GetObject().IsActiveSelf());
    EXPECT_EQ(Levels().currentLevel.Get(), &played);
    EXPECT_EQ(Shared<int>("var_ResourceLevelId").Get(), 2);

    // The win screen moves the game on when it is closed.
    RunFor(2.5);
    ASSERT_TRUE(Game().Tap("Win/Close"));
    RunFor(1.15);
    EXPECT_EQ(Levels().currentLevel.Get(), &played) << "put in place while the overlay still covers the screen";
    // The swap is pinned to a window: not yet done 1.15 s after the close, done at 1.25 s.
    RunFor(0.1);
    // The very object that was waiting, not another copy loaded for the swap.
    ASSERT_EQ(Levels().currentLevel.Get(), loaded[1].Get());
    EXPECT_TRUE(Levels().currentLevel->GetObject().IsActive());
    EXPECT_FALSE(Flow().startLevel || Flow().finishLevel);
    EXPECT_TRUE(Engine::World::Get().GetScene().FindBelow("Home")->IsActive());
    EXPECT_EQ(Engine::World::Get().GetScene().FindBelow("LevelText")->GetComponent<Engine::Label>()->GetText(),
              "LEVEL 2");
    // A frame later the played level has to be gone, so that levels do not pile up below the
    // manager.
    RunFrames(1);
    EXPECT_EQ(Levels().GetObject().GetComponentsBelow<Level>(Search::IncludeInactive).size(), 1u);

    RunFor(0.3); // The overlay goes.
    Play();
    EXPECT_TRUE(Flow().startLevel);
}

TEST_F(Attempt, ARetryRebuildsTheWholeContentFromTheTemplate)
{
    Start(3);
    // Read from the template before play begins, since the live enemies move and die while the
    // template stays as it was.
    const std::vector<Engine::Vec3> startPlaces = PlacesOf(Template().GetComponentsBelow<Enemy>());
    const Engine::Vec3 heroStart = Template().GetComponentBelow<Hero>()->GetObject().GetPosition();
    Play();
    KillEnemy(0);
    KillEnemy(1);
    // Held to see the old content go: the reference tests as false once its object has been
    // destroyed.
    const Ref<DynamicObjects> played = Levels().currentDynamicObjects;
    KillHero();
    RunFor(0.3);
    EXPECT_EQ(Losses(), 1);

    ASSERT_TRUE(Game().Tap("Lose/Retry"));
    // The flags, the kill count and the time scale have to be back right after the tap; the old
    // content is looked for only after one more frame.
    EXPECT_FALSE(Flow().startLevel || Flow().finishLevel);
    EXPECT_EQ(DeadEnemies(), 0);
    EXPECT_EQ(Engine::Clock::Get().GetTimeScale(), 1);
    RunFrames(1);

    EXPECT_FALSE(played);
    const std::vector<Ref<DynamicObjects>> contents =
        Levels().currentLevel->GetObject().GetComponentsBelow<DynamicObjects>(Search::IncludeInactive);
    ASSERT_EQ(contents.size(), 2u) << "the template and one live clone";
    EXPECT_FALSE(Template().IsActiveSelf());
    EXPECT_TRUE(Levels().currentDynamicObjects->GetObject().IsActive());

    ASSERT_EQ(Levels().currentEnemies.size(), 3u);
    EXPECT_TRUE(std::ranges::none_of(Levels().currentEnemies, [](const Ref<Enemy>& enemy) { return enemy->isDead; }));
    const std::vector<Engine::Vec3> places = PlacesOf(Levels().currentEnemies);
    // Compares in order and in number, so the clones must come back in the order of the template's
    // enemies, each within 0.01 units of its place.
    EXPECT_TRUE(std::ranges::equal(places, startPlaces, Near));
    EXPECT_FALSE(Levels().currentHero->isDead);
    EXPECT_TRUE(Near(Levels().currentHero->GetObject().GetPosition(), heroStart));

    // The loss count stays, so that the second loss in a row can offer the revive.
    Play();
    KillHero();
    EXPECT_EQ(Losses(), 2);
}

TEST_F(Attempt, AReviveReplacesOnlyTheHeroAndTheAttemptGoesOn)
{
    Start(3);
    const Engine::Vec3 heroStart = Template().GetComponentBelow<Hero>()->GetObject().GetPosition();
    Play();
    KillEnemy(0);
    // The hero's reference must go dead with him, while the content and the list of enemies must
    // still name the same objects after the revive.
    const Ref<Hero> fallen = Levels().currentHero;
    const Ref<DynamicObjects> content = Levels().currentDynamicObjects;
    const std::vector<Ref<Enemy>> enemies = Levels().currentEnemies;
    KillHero();
    RunFor(0.3);
    int revivals = 0;
    Listen<>("event_ReviveLevel", [&] { ++revivals; });

    Flow().Revive();
    RunFrames(1);

    EXPECT_FALSE(fallen);
    ASSERT_TRUE(Levels().currentHero);
    EXPECT_FALSE(Levels().currentHero->isDead);
    EXPECT_TRUE(Near(Levels().currentHero->GetObject().GetPosition(), heroStart));
    // Equal references mean that the content was not rebuilt, and so the enemy killed earlier
    // stays dead and counted.
    EXPECT_EQ(Levels().currentDynamicObjects, content);
    EXPECT_EQ(Levels().currentEnemies, enemies);
    EXPECT_TRUE(enemies[0]->isDead);
    EXPECT_EQ(DeadEnemies(), 1);
    EXPECT_FALSE(Flow().startLevel || Flow().finishLevel);
    // Unlike a retry, which keeps the count of losses, a revive sets it back to 0.
    EXPECT_EQ(Losses(), 0);
    EXPECT_TRUE(AimController::Instance->active);
    EXPECT_EQ(revivals, 1);

    // Starts at 1 because enemy 0 fell before the revive. That death still counts, so the other
    // two are enough for the win.
    for (std::size_t enemy = 1; enemy < enemies.size(); ++enemy)
        KillEnemy(enemy);
    EXPECT_TRUE(Flow().finishLevel);
    EXPECT_EQ(LevelNumber(), 4);
}

TEST_F(Attempt, AReviveAfterTheLastEnemyFellEndsTheAttemptAsAWin)
{
    Start(1);
    Play();
    // The hero falls first, so the attempt is lost and the level number stays at 1 although no
    // enemy is left.
    KillHero();
    KillEnemy(0);
    RunFor(0.3);
    EXPECT_EQ(LevelNumber(), 1);

    // With nobody left to kill, no later death could end the attempt, so the revive itself has to
    // find the win.
    Flow().Revive();

    EXPECT_TRUE(Flow().finishLevel);
    EXPECT_EQ(LevelNumber(), 2);
    EXPECT_EQ(CountLog("Win"), 1);
}

TEST_F(Attempt, TheEventDrivenAdManagerCarriesALostAttemptOnByItsPlacement)
{
    enum class Answer { Closed, Failed, Rewarded };
    struct Case {
        const char* name;
        Answer answer;
        // Empty when the advertisement reports no placement, which must not carry the attempt on.
        std::optional<std::string> placement;
        bool goesOn;
    };
    // Of these placements only "retry" and "revive" let the attempt go on, and for a retry a
    // failed advertisement does as much as one that closed.
    for (const Case& test : {
             Case{"a retry's interstitial closes", Answer::Closed, "retry", true},
             Case{"a retry's interstitial fails to show", Answer::Failed, "retry", true},
             Case{"an interstitial of the home screen", Answer::Closed, "home", false},
             Case{"an interstitial without a placement", Answer::Failed, std::nullopt, false},
             Case{"the revive's rewarded advertisement", Answer::Rewarded, "revive", true},
             Case{"a rewarded advertisement for coins", Answer::Rewarded, "earn_coins", false},
         }) {
        SCOPED_TRACE(test.name);
        Start(3);
        Play();
        KillHero();
        RunFor(0.3);

        Kwelo::Ads::AdResult result;
        result.placement = test.placement;
        const auto event = [](std::string_view name) -> Kwelo::Ads::AdResultGameEvent& {
            return Engine::AssetLibrary::Get().Load<Kwelo::Ads::AdResultGameEvent>(
                fmt::format("Kwelo/Events/{}", name));
        };
        // The interstitial answers are raised on event assets loaded by name, so the link from the
        // asset to the flow is tested too. The reward is handed straight to the flow's handler.
        switch (test.answer) {
        case Answer::Closed: event("e_Interstitial_ShowSuccess").Raise(result); break;
        case Answer::Failed: event("e_Interstitial_ShowFailed").Raise(result); break;
        case Answer::Rewarded: Flow().OnEventRewardedAdsSuccessResponse(result); break;
        }
        // Gives the change one frame to finish before the hero is looked up again.
        RunFrames(1);

        // An attempt that goes on has a living hero and a cleared finish flag, whether by retry or
        // by revive; otherwise the loss stands as it was.
        EXPECT_EQ(Flow().finishLevel, !test.goesOn);
        EXPECT_EQ(Levels().currentHero->isDead, !test.goesOn);
    }
}

} // namespace
