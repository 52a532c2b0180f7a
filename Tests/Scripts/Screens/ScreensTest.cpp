/*
 * Runs the game frame by frame on a temporary copy of its content and checks what the in-game, win
 * and lose screens show, pay and log. The fixture prepares the content, builds the game on it,
 * collects log lines and lets four seconds pass before a test begins. Tests then tap controls by
 * screen and name, as a player would, or call a panel directly for cases that taps do not easily
 * reach. Waits are given in seconds and turned into whole frames, so they are a fixed number of
 * steps and not real time.
 */
#include "Engine/Core/Log.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Panels/InGamePanel.h"
#include "Scripts/Panels/LosePanel.h"
#include "Scripts/Panels/WinPanel.h"
#include "Tests/Support/Headless.h"
#include "Tools/Driver/Bot.h"
#include "Tools/Driver/Playtest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

using namespace Engine;

namespace {

// A power of two, so that a pause of exactly 2 s of game time is exactly 2 s.
constexpr int FramesPerSecond = 64;

// Rounds to the nearest frame: 0.1 s is 6.4 frames and becomes 6, while 0.75 s is exactly 48.
int Frames(double seconds)
{
    return int(std::lround(seconds * FramesPerSecond));
}

/// The shipped content, with the screens hung in the scene if the scene does not have them yet.
class ScreensContent {
public:
    ScreensContent()
    {
        // The edits below go into the copy, so the shipped files stay as they are.
        const std::filesystem::path shipped = App::Settings::Defaults().runtime.contentFolder;
        std::filesystem::copy(shipped, _folder.GetPath(), std::filesystem::copy_options::recursive);
        const std::filesystem::path main = _folder.GetPath() / "Scenes" / "Main.yaml";
        std::string scene = ReadFile(main);
        // The win screen stands for all of them here. A scene that already names it is taken as it
        // is, since a second insertion would hang the screens twice.
        if (scene.find("Screens/Win") == std::string::npos) {
            Insert(scene, "      - UiManager: {homePanel: Home}\n",
                   "      - UiManager: {homePanel: Home, inGamePanel: InGame, winPanel: Win, losePanel: Lose}\n"
                   "      - StartLevelGameEventListener:\n"
                   "          event: Events/event_StartLevel\n"
                   "          responses: [{call: InGamePanel.OnStartLevel, on: InGame}]\n"
                   "      - IntGameEventListener:\n"
                   "          event: Events/event_KillEnemy\n"
                   "          responses: [{call: InGamePanel.UpdateEnemyStatus, on: InGame}]\n");
            Insert(scene, "      - template: Screens/Home\n",
                   "      - template: Screens/Home\n      - template: Screens/InGame\n"
                   "      - template: Screens/Win\n      - template: Screens/Lose\n");
            // The temporary stream closes at the end of this statement, so the whole scene is
            // written before the fixture goes on to build the game.
            std::ofstream(main) << scene;
        }
    }

    const std::filesystem::path& GetPath() const { return _folder.GetPath(); }

private:
    // Puts the replacement where the line stands, so a replacement that should keep the line has
    // to repeat it. The check lives in a function of its own because ASSERT_NE needs one that
    // returns void, which a constructor does not count as. It also keeps npos away from replace,
    // which would throw.
    static void Insert(std::string& scene, const std::string& line, const std::string& replacement)
    {
        const std::size_t at = scene.find(line);
        ASSERT_NE(at, std::string::npos) << "The scene has changed: " << line;
        scene.replace(at, line.size(), replacement);
    }

    TemporaryFolder _folder;
};

/// The game in "Main", before the first attempt, with the log kept.
class Screens : public testing::Test {
protected:
    // MakeSettings() reads _headless and _content, so both must be declared before _game. The log
    // is redirected in the body, once _logMutex and _log exist, so lines from the game's own
    // construction are not kept.
    Screens() : _game(MakeSettings(), FramesPerSecond, false)
    {
        Log::Redirect([this](Log::Level, std::string_view line) {
            const std::scoped_lock lock(_logMutex);
            _log.emplace_back(line);
        });
        RunFor(4);
    }

    // The sink writes to _log and _logMutex, which are destroyed before _game. It has to be taken
    // away first, or a line logged during the game's destruction would reach dead members.
    ~Screens() override { Log::Redirect({}); }

    RuntimeSettings MakeSettings() const
    {
        RuntimeSettings settings = _headless.Settings();
        settings.contentFolder = _content.GetPath();
        return settings;
    }

    void RunFor(double seconds) { _game.RunFrames(Frames(seconds)); }

    // Inactive objects are searched too, because a screen that is not showing is switched off but
    // still in the scene. The result is a reference, so a missing component becomes an exception
    // that fails the test.
    template <class T>
    static T& Find()
    {
        T* found = World::Get().GetRoot().GetComponentBelow<T>(Search::IncludeInactive);
        if (!found)
            throw std::runtime_error("The scene has no " + NameOf(typeid(T)));
        return *found;
    }

    // Searching below a screen keeps apart controls that share a name, such as the Close of one
    // screen and another's. The screen has to be one that the scene holds.
    static Object& FindObject(std::string_view screen, std::string_view name)
    {
        Object* found = World::Get().GetRoot().FindBelow(screen)->FindBelow(name);
        if (!found)
            throw std::runtime_error("No " + std::string(name));
        return *found;
    }

    // Takes the full name, screen and control, as in "Win/Close", and looks for it among the
    // controls the playtest finds at this moment.
    static bool CanPress(std::string_view control)
    {
        return std::ranges::count(Driver::Playtest::FindControls(), control, &Driver::Control::name) > 0;
    }

    static Variable<int>& Coins() { return AssetLibrary::Get().Load<Variable<int>>("Variables/game_Coins"); }

    // Counts whole lines that match exactly, over everything kept since the fixture redirected the
    // log. Tests that need the lines of one step compare with an earlier count. The lock keeps the
    // list from growing during the count if a line comes from another thread.
    int CountLog(std::string_view line)
    {
        const std::scoped_lock lock(_logMutex);
        return int(std::ranges::count(_log, line));
    }

    // A failed ASSERT_TRUE leaves this method but not the test that called it.
    void Play()
    {
        ASSERT_TRUE(_game.Tap("Home/Play"));
        Driver::Bot::CloseTutorialCard(_game);
    }

    /// Wins the attempt, and waits until the win screen's close control can be pressed.
    void Win()
    {
        Play();
        Managers::GameManager::Instance->Win();
        // The close control is due about 4 s after the win, so 4.5 s, or 288 frames, leaves half a
        // second to spare.
        RunFor(2 + 2.5);
        ASSERT_TRUE(CanPress("Win/Close"));
    }

    Testing::Headless _headless;
    ScreensContent _content;
    Driver::Playtest _game;
    std::mutex _logMutex;
    std::vector<std::string> _log;
};

TEST_F(Screens, KillsMarkTheStripFromTheFirstIconOnAndABossLevelHidesIt)
{
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss level" : "ordinary level");
        auto& hud = Find<Panels::InGamePanel>();
        auto& strip = Find<Ui::EnemyStatus>();
        hud.Show();
        hud.OnStartLevel({.levelId = 1, .enemyCount = 3, .bossLevel = boss});
        EXPECT_EQ(strip.GetObject().IsActiveSelf(), !boss);

        // An icon counts as dead when its flag and its mark agree. IsActiveSelf reads the mark's
        // own switch, so the check also works in the boss round, where the strip around it is
        // hidden.
        const auto deaths = [&] {
            std::vector<bool> dead;
            for (const Ref<Ui::EnemyCount>& icon : strip.GetEnemyCounts())
                dead.push_back(icon->isDead && icon->GetObject().FindBelow("Dead")->IsActiveSelf());
            return dead;
        };
        EXPECT_EQ(deaths(), (std::vector{false, false, false}));
        // There are three icons but four kills: the last one finds none left to mark and must
        // change nothing.
        for (const auto& expected :
             {std::vector{true, false, false}, {true, true, false}, {true, true, true}, {true, true, true}}) {
            hud.UpdateEnemyStatus();
            RunFor(0.1);
            EXPECT_EQ(deaths(), expected);
        }
    }
}

TEST_F(Screens, AShowingEmptiesTheStripAndANewStartRebuildsIt)
{
    auto& hud = Find<Panels::InGamePanel>();
    auto& strip = Find<Ui::EnemyStatus>();
    hud.OnStartLevel({.levelId = 1, .enemyCount = 4, .bossLevel = false});
    hud.UpdateEnemyStatus();
    // A second start without a Show in between must replace the four icons, one of them already
    // marked, with two fresh ones.
    hud.OnStartLevel({.levelId = 1, .enemyCount = 2, .bossLevel = false});
    RunFor(0.1);
    ASSERT_EQ(strip.GetEnemyCounts().size(), 2u);
    EXPECT_FALSE(strip.GetEnemyCounts()[0]->isDead);
    EXPECT_EQ(strip.GetObject().GetChildren().size(), 2u) << "The old icons are gone";

    hud.Show();
    RunFor(0.1);
    EXPECT_TRUE(strip.GetEnemyCounts().empty());
    EXPECT_TRUE(strip.GetObject().GetChildren().empty());
    // A level without enemies is allowed and leaves the strip empty.
    hud.OnStartLevel({.levelId = 1, .enemyCount = 0, .bossLevel = false});
    EXPECT_TRUE(strip.GetEnemyCounts().empty());
}

TEST_F(Screens, KillCombosFollowThePausesBetweenKills)
{
    const auto sprite = [](const char* name) { return &AssetLibrary::Get().Load<Picture>(name); };
    const Picture* none = nullptr;
    const Picture* doubleKill = sprite("Art/Ui/ComboDouble.svg");
    const Picture* tripleKill = sprite("Art/Ui/ComboTriple.svg");
    // The moment of a kill in seconds, the count expected right after it, and the badge expected,
    // or null for none.
    struct Kill {
        double at;
        int comboCount;
        const Picture* shown;
    };
    // Exactly 2 s still counts; 2.01 s is a pause, and the kill that ends it counts for nothing.
    const std::vector<Kill> kills{{0.0, 1, none},       {1.0, 2, doubleKill},     {1.5, 3, tripleKill},
                                  {4.0, 0, none},       {4.5, 1, none},           {5.0, 2, doubleKill},
                                  {7.0, 3, tripleKill}, {9.0 + 1.0 / 64, 0, none}};

    // Tracing the table: the kill at 4.0 comes 2.5 s after the last and sets the count to 0, so
    // 4.5 makes 1 and 5.0 makes 2, the first to show a badge again. The kill at 7.0 comes exactly
    // 128 frames later and still counts; the last one comes after 129 and does not.
    auto& hud = Find<Panels::InGamePanel>();
    auto& combo = Find<Ui::Combo>();
    const auto& badge = *combo.GetObject().GetComponent<Image>();
    hud.Show();
    double now = 0;
    for (const Kill& kill : kills) {
        SCOPED_TRACE(fmt::format("kill at {} s", kill.at));
        // The wait is measured from now, which already includes the 8 frames run after the
        // previous kill. From 0.0 to 1.0 that leaves 0.875 s, or 56 frames.
        _game.RunFrames(Frames(kill.at - now));
        now = kill.at;
        hud.UpdateEnemyStatus();
        EXPECT_EQ(combo.GetComboCount(), kill.comboCount);
        // The badge pops in over 0.1 s.
        _game.RunFrames(8);
        now += 8.0 / FramesPerSecond;
        if (kill.shown) {
            EXPECT_EQ(combo.GetShownSprite(), kill.shown);
            EXPECT_FLOAT_EQ(badge.color.a, 1);
            // The sounds follow one another in the order of the counts, starting with FirstBlood
            // for 1, so a count of 2 gives the one after it.
            EXPECT_EQ(combo.GetSfx(), Sfx(int(Sfx::FirstBlood) + kill.comboCount - 1));
        } else {
            EXPECT_FLOAT_EQ(badge.color.a, 0);
        }
    }
}

TEST_F(Screens, AChainOfKillsClimbsToLegendaryAndKeepsTheBadgeUp)
{
    const std::vector<std::string> expected{"ComboDouble", "ComboTriple",    "ComboQuadra",
                                            "ComboPenta",  "ComboLegendary", "ComboLegendary"};
    auto& hud = Find<Panels::InGamePanel>();
    auto& combo = Find<Ui::Combo>();
    const auto& badge = *combo.GetObject().GetComponent<Image>();
    hud.Show();
    // The first kill shows no badge, so the six names belong to kills two to seven. The seventh
    // repeats Legendary, because the climb stops there.
    hud.UpdateEnemyStatus();
    for (const std::string& name : expected) {
        // Each kill comes 0.75 s after the last, so the badge never waits out its 1 s.
        RunFor(0.75);
        // Before the first name no badge is up yet, so there is nothing to check. Comparing
        // addresses works because the loop takes its names by reference.
        if (&name != &expected.front()) {
            EXPECT_FLOAT_EQ(badge.color.a, 1);
        }
        hud.UpdateEnemyStatus();
        EXPECT_EQ(combo.GetShownSprite(), &AssetLibrary::Get().Load<Picture>("Art/Ui/" + name + ".svg"));
    }
    EXPECT_EQ(combo.GetSfx(), Sfx::LegendaryKill);
    // After the last kill the badge is still full at about 0.9 s and gone at about 1.3 s, on
    // either side of its 1 s wait and the fade.
    RunFor(0.9);
    EXPECT_FLOAT_EQ(badge.color.a, 1);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(badge.color.a, 0);

    // Showing the screen again starts the combo over.
    hud.Show();
    EXPECT_EQ(combo.GetComboCount(), 0);
    EXPECT_FLOAT_EQ(badge.color.a, 0);
}

TEST_F(Screens, TheCoinLabelShowsThePlainBalance)
{
    Coins().Set(1250);
    // No frame runs between the event and the check, so the label has to be right as soon as Raise
    // returns.
    AssetLibrary::Get().Load<GameEvent>("Events/event_CoinsChange").Raise();
    EXPECT_EQ(FindObject("InGame", "Coins").FindBelow("Value")->GetComponent<Label>()->GetText(), "1250");
}

TEST_F(Screens, TheRaysBehindTheRewardTurnAWholeTurnEveryTenSeconds)
{
    Win();
    const Object& rays = FindObject("Win", "Rays");
    // The angle comes from where the rotation takes the right-hand direction, and lies between
    // -180 and 180 degrees.
    const auto angle = [&] {
        const Vec3 right = rays.GetLocalRotation() * Right;
        return glm::degrees(std::atan2(right.y, right.x));
    };
    const float before = angle();
    RunFor(2.5);
    // The remainder undoes a jump at 180: from 170 to -100 the difference is -270, which becomes
    // 90. At 64 frames per second a frame turns the rays by about 0.56 degrees, so the tolerance
    // allows for a little over two frames. A turn the other way would give -90 and fail.
    EXPECT_NEAR(std::remainder(angle() - before, 360.0f), 90, 1.5f) << "a quarter turn in a quarter of the time";
}

TEST_F(Screens, TheCloseControlComesAfterTwoSecondsAndPaysFiftyOnce)
{
    Play();
    Managers::GameManager::Instance->Win();
    // This is 250 frames, just short of the 256 that make 4 s. The next 32 go past it.
    RunFor(2 + 1.9);
    EXPECT_FALSE(CanPress("Win/Close"));
    RunFor(0.5);
    ASSERT_TRUE(CanPress("Win/Close"));

    const int before = Coins().Get();
    ASSERT_TRUE(_game.Tap("Win/Close"));
    EXPECT_FALSE(_game.Tap("Win/Close"));
    // A second press that still reached it, say from the same frame, pays and moves nothing.
    Find<Panels::WinPanel>().EarnDefaultCoins();
    RunFor(3);
    EXPECT_EQ(Coins().Get(), before + 50);
    // The count covers the whole test, not just the time since the tap.
    EXPECT_EQ(CountLog("Show panel: Home"), 1) << "The game moved on once";
    EXPECT_EQ(FindObject("InGame", "Coins").FindBelow("Value")->GetComponent<Label>()->GetText(),
              std::to_string(before + 50));
}

TEST_F(Screens, AGrantedRewardIsPaidOnceAndMovesTheGameOnOnce)
{
    for (const bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst ? "reward after the close control" : "reward alone");
        // Taken before Win(), so that the difference covers the whole round, including the attempt
        // that leads to the win.
        const int shownBefore = CountLog("Show panel: Home");
        Win();
        auto& win = Find<Panels::WinPanel>();
        const int before = Coins().Get();
        ASSERT_TRUE(_game.Tap("Win/Earn"));
        EXPECT_FALSE(CanPress("Win/Earn")) << "It waits for the advertisement";
        const int prize = Find<Ui::AdsSpinner>().GetCoinReward();
        EXPECT_GE(prize, 100);
        if (closedFirst) {
            ASSERT_TRUE(_game.Tap("Win/Close"));
        }
        // The advertisement's reward, and the same reward reported a second time.
        win.DoEarnRewardByAds();
        win.DoEarnRewardByAds();
        RunFor(3);
        // Closing and the reward both pay, but each once: with a prize of 100 the balance grows by
        // 100 alone, or by 150 after the close control. The game still goes home a single time.
        EXPECT_EQ(Coins().Get(), before + prize + (closedFirst ? 50 : 0));
        EXPECT_EQ(CountLog("Show panel: Home"), shownBefore + 1);
    }
}

TEST_F(Screens, OnlyTheBarePlacementOfTheEventDrivenSetPaysTheSpinner)
{
    Win();
    auto& win = Find<Panels::WinPanel>();
    const int before = Coins().Get();
    ASSERT_TRUE(_game.Tap("Win/Earn"));
    const int prize = Find<Ui::AdsSpinner>().GetCoinReward();
    // The placement that pays must come last, because paying closes the screen. "earn_coins_3"
    // begins with the paying name, so comparing just the beginning would pay wrongly. Both effects
    // are checked without running a frame.
    for (const auto& [placement, pays] : {std::pair{"earn_coins_3", false}, {"revive", false}, {"earn_coins", true}}) {
        SCOPED_TRACE(placement);
        Kwelo::Ads::AdResult result;
        result.placement = placement;
        win.OnEventRewardedAdsSuccessResponse(result);
        EXPECT_EQ(Coins().Get(), before + (pays ? prize : 0));
        EXPECT_EQ(win.GetObject().IsActiveSelf(), !pays) << "Paying closes the screen";
    }
}

TEST_F(Screens, TheSpinnerPaysForTheSegmentUnderItsPointer)
{
    // The borders stand every 120 units from -420 to 420; on a shared border the right-hand segment counts.
    struct Case {
        float x;
        int coins;
    };
    // Seven segments of 120 fill the 840 units. At -60 the pointer is on the border of the third
    // and fourth, and the fourth pays 250; at 60 the fifth pays 200. Positions beyond the ends,
    // such as -500 and 700, still pay something.
    const std::vector<Case> cases{{-360, 100}, {-420, 100}, {-60, 250}, {0, 250},  {60, 200},
                                  {-500, 200}, {420, 100},  {360, 100}, {700, 100}};
    auto& win = Find<Panels::WinPanel>();
    auto& spinner = Find<Ui::AdsSpinner>();
    Object& pointer = FindObject("Win", "Pointer");
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("pointer at {}", each.x));
        // With both ends of its sweep where it stands, the pointer stays there.
        for (const char* end : {"Left", "Right"})
            FindObject("Win", end).SetLocalPosition({each.x, 100, 0});
        pointer.SetLocalPosition({each.x, 100, 0});
        win.Show();
        RunFor(0.25);
        EXPECT_EQ(spinner.GetCoinReward(), each.coins);
        EXPECT_EQ(FindObject("Win", "Earn").FindBelow("Value")->GetComponent<Label>()->GetText(),
                  std::to_string(each.coins));
    }
    // Valid indices run from 0 to 6; the neighbours on both sides give 0 coins.
    for (const int index : {-1, 7})
        EXPECT_EQ(Ui::AdsSpinner::GetCoinDisplayByIndex(index), 0);
}

TEST_F(Screens, TheLoseScreenOffersARetryFirstAndThenARevive)
{
    struct Loss {
        bool retry;
        bool revive;
    };
    // The three losses share one game, so what is offered depends on the losses before: a retry
    // once, then a revive on the second and the third.
    for (const Loss loss : {Loss{true, false}, Loss{false, true}, Loss{false, true}}) {
        Play();
        Managers::GameManager::Instance->Lose();
        RunFor(0.5);
        EXPECT_EQ(CanPress("Lose/Retry"), loss.retry);
        EXPECT_EQ(CanPress("Lose/Revive"), loss.revive);
        EXPECT_EQ(CanPress("Lose/NoThanks"), loss.revive);
        if (loss.revive) {
            const Label& words = *FindObject("Lose", "NoThanks").GetComponent<Label>();
            EXPECT_FLOAT_EQ(words.color.a, 0) << "No thanks is not offered at once";
            // It works all the same.
            const int homes = CountLog("Show panel: Home");
            ASSERT_TRUE(_game.Tap("Lose/NoThanks"));
            EXPECT_EQ(CountLog("Show panel: Home"), homes + 1);
            // The words finish fading in although the screen has been closed. The label stays
            // valid, since closing switches the screen off and does not destroy it.
            RunFor(2.5);
            EXPECT_FLOAT_EQ(words.color.a, 1);
        } else {
            ASSERT_TRUE(_game.Tap("Lose/Retry"));
        }
        EXPECT_FALSE(Find<Panels::LosePanel>().GetObject().IsActiveSelf());
        // The next round begins with a tap on Home/Play, so the home screen gets time to come up.
        RunFor(0.5);
    }
}

} // namespace
