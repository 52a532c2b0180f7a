#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Managers/LoadingManager.h"
#include "Tests/Scripts/Startup/Startup.h"

namespace {

using namespace Startup;
using Managers::LoadingManager;

Engine::Object& LoadingScreenPart(std::string_view name)
{
    Engine::Object* part = LoadingManager::Instance().GetObject().FindBelow(name);
    if (!part)
        throw std::runtime_error(fmt::format("The loading screen has no {}", name));
    return *part;
}

float BarFill()
{
    return LoadingScreenPart("Bar").GetComponent<Engine::Image>()->fillAmount;
}

std::string LoadingText()
{
    return LoadingScreenPart("Text").GetComponent<Engine::Label>()->GetText();
}

TEST(LoadingScreen, TheBarFillsInGameTimeAndThenMainOpens)
{
    struct Case {
        const char* name;
        bool playedBefore;
        bool adReadyEarly; ///< What content may say through `OnOpenAdsReady` before the load begins.
        float barSpan;     ///< Seconds in which the bar would fill.
        float mainAfter;   ///< Seconds after which "Main" is up, give or take a few frames.
        int fullToMain;    ///< Frames from the one that first shows the bar full to the one that shows "Main".
        int adsRaised;
        const char* recordLine;
    };
    for (const Case& test : {
             // Full, it lets "Main" in at once; a later run waits one more frame for the advertisement to settle.
             Case{"first run", false, false, 3, 3, 2, 0, "Init gameData"},
             Case{"first run, an advertisement is ready", false, true, 3, 3, 2, 0, "Init gameData"},
             Case{"later run", true, false, 6, 6, 3, 0, "Load gameData"},
             Case{"later run, an advertisement is ready", true, true, 6, 0.5f, 1, 1, "Load gameData"},
         }) {
        SCOPED_TRACE(test.name);
        Testing::Headless headless;
        if (test.playedBefore)
            StoreRecord(headless.DataFolder(), GameData{});
        LogLines log;
        App::Game game(headless.Settings());
        int raised = 0;
        Listen(Asset<Engine::GameEvent>("Events/event_ShowAppOpenAds"), [&] {
            EXPECT_TRUE(IsInMain()) << "The advertisement may only come once the game is there to cover";
            ++raised;
        });
        if (test.adReadyEarly)
            LoadingManager::Instance().OnOpenAdsReady();

        int mainFrame = -1;
        int fullFrame = -1;
        for (int frame = 1; frame <= 600 && mainFrame < 0; ++frame) {
            game.RunFrame(Frame);
            if (frame == 1) {
                EXPECT_TRUE(Bool("var_RunFromLoading").Get());
            }
            const float time = float(frame) * Frame;
            if (IsInMain()) {
                mainFrame = frame;
            } else if (fullFrame < 0 && BarFill() >= 1) {
                fullFrame = frame;
            } else if (time < test.mainAfter - Frame) {
                ASSERT_NEAR(BarFill(), time / test.barSpan, 1e-4) << "at " << time << " s";
            }
        }
        ASSERT_GT(mainFrame, 0);
        EXPECT_GE(float(mainFrame) * Frame, test.mainAfter);
        EXPECT_LE(float(mainFrame) * Frame, test.mainAfter + 4 * Frame);
        EXPECT_EQ(mainFrame - fullFrame, test.fullToMain);
        EXPECT_EQ(log.Count(test.recordLine), 1);

        for (int frame = 0; frame < 30; ++frame)
            game.RunFrame(Frame);
        EXPECT_EQ(raised, test.adsRaised);
    }
}

TEST(LoadingScreen, TheBackdropCyclesItsTextOnceHoweverOftenItIsShown)
{
    Testing::Headless headless;
    LogLines log;
    App::Game game(headless.Settings());
    RunUntilMain(game);
    // "Main" shows the backdrop while it sets up its first level, and then hides it.
    for (int frame = 0; frame < 120 && log.Count("LoadingManager: ShowPanel False") == 0; ++frame)
        game.RunFrame(Frame);
    ASSERT_EQ(log.Count("LoadingManager: ShowPanel False"), 1);
    LoadingManager& loading = LoadingManager::Instance();

    const int hidden = log.Count("LoadingManager: ShowPanel False");
    loading.ShowPanel(false);
    EXPECT_EQ(log.Count("LoadingManager: ShowPanel False"), hidden + 1);
    EXPECT_FALSE(LoadingScreenPart("Panel").IsActiveSelf());
    EXPECT_FALSE(LoadingScreenPart("Backdrop").IsActiveSelf());

    // Shown a second time while the first cycle runs: were there two, the text would change twice as often.
    loading.ShowPanel(true);
    std::vector<std::string> texts{LoadingText()};
    for (int frame = 1; frame <= 12 * 7; ++frame) {
        if (frame == 5)
            loading.ShowPanel(true);
        game.RunFrame(Frame);
        if (LoadingText() != texts.back()) {
            EXPECT_EQ(frame % 12, 0) << "Each text stays for 0.2 s of game time";
            texts.push_back(LoadingText());
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING..",
                                               "LOADING.", "LOADING", "LOADING."}));
    EXPECT_TRUE(LoadingScreenPart("Panel").IsActiveSelf());
    EXPECT_TRUE(LoadingScreenPart("Backdrop").IsActiveSelf());
    EXPECT_FALSE(LoadingScreenPart("Progress").IsActiveSelf()) << "The progress bar is gone for good";

    // Hidden, the text stands still; shown again, it starts from the beginning.
    loading.ShowPanel(false);
    const std::string frozen = LoadingText();
    for (int frame = 0; frame < 30; ++frame)
        game.RunFrame(Frame);
    EXPECT_EQ(LoadingText(), frozen);
    loading.ShowPanel(true);
    EXPECT_EQ(LoadingText(), "LOADING");
    EXPECT_GE(log.Count("LoadingManager: ShowPanel True"), 2);
}

} // namespace
