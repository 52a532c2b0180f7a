/*
 * Checks how the game's screens follow one another: the home screen and the events that switch it,
 * the overlay that covers a load, and the pictures and files made ready before they are needed.
 * Readiness is read by drawing into a throwaway draw list and looking at what it lists as wanted,
 * as opposed to drawn. Most tests start at a chosen level, win it, and look at a set time after
 * the win, so the seconds passed to RunFor decide which stage of that sequence they see.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Scripts/Managers/BgManager.h"
#include "Scripts/Managers/Level.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/SO/StartLevel.h"
#include "Scripts/Ui/LevelTransfer.h"
#include "Tests/Scripts/Flow/Stage.h"

#include <gmock/gmock.h>

namespace {

using Engine::Object;

class Screens : public Testing::Stage {
protected:
    // The name has to exist in the scene, since the result is dereferenced without a check.
    static Object& Find(std::string_view name) { return *Engine::World::Get().GetScene().FindBelow(name); }
    static Engine::StringGameEvent& ScreenEvent(std::string_view name) { return GameEvent<std::string>(name); }

    /// The home screen's look: the alpha of its hint and the scale of its shop button.
    static std::pair<float, float> HomeLook()
    {
        // At rest this is {1, 1}; once the fade has run it is {0, 2}.
        return {Find("TapToStart").GetComponent<Engine::Graphic>()->color.a, Find("Shop").GetLocalScale().x};
    }
    static bool ShopUsable() { return Find("Shop").GetComponent<Engine::Button>()->interactable; }

    using Sources = std::vector<const Engine::TextureSource*>;
    static Sources ListSources(std::span<const Engine::Paint> paints)
    {
        Sources sources;
        for (const Engine::Paint& paint : paints)
            sources.push_back(paint.source);
        return sources;
    }
    /// The pictures wanted ahead by the screens, and by the camera of the screen.
    static Sources WantedByScreens()
    {
        // A new list for each call, so the answer is that of this moment and nothing is carried
        // over from an earlier one.
        Engine::DrawList list;
        Engine::Canvas::DrawAll(list);
        return ListSources(list.GetWanted());
    }
    static Sources WantedByCamera()
    {
        Engine::DrawList list;
        Engine::Camera::Main()->Draw(list);
        return ListSources(list.GetWanted());
    }
    /// Those that the camera of the screen draws.
    static Sources DrawnByCamera()
    {
        Engine::DrawList list;
        Engine::Camera::Main()->Draw(list);
        Sources sources;
        // Paints without a picture give null entries here, which callers have to filter out.
        for (const Engine::DrawList::Flat& flat : list.GetFlats())
            sources.push_back(flat.paint.source);
        return sources;
    }
};

TEST_F(Screens, PlayStartsTheAttemptAtOnceWhileTheHomeScreenFades)
{
    Start(1);
    int starts = 0;
    Listen<Kwelo::StartLevel>("event_StartLevel", [&](const Kwelo::StartLevel&) { ++starts; });
    Object& home = Find("Home");

    ASSERT_TRUE(Game().Tap("Home/Play"));
    EXPECT_TRUE(Flow().startLevel);
    EXPECT_FALSE(ShopUsable());
    EXPECT_TRUE(home.IsActiveSelf());
    // A second tap during the fade; its result is left open because only the number of starts
    // matters.
    Game().Tap("Home/Play");
    RunFor(0.2);

    EXPECT_EQ(starts, 1);
    // The fade is over within 0.2 s, and only then does the screen go off.
    EXPECT_FALSE(home.IsActiveSelf());
    EXPECT_EQ(HomeLook(), (std::pair{0.0f, 2.0f}));

    // Switching it on by name leaves it as it was; showing it by name restores it at once.
    ScreenEvent("event_PanelActive").Raise("Home");
    EXPECT_TRUE(home.IsActiveSelf());
    EXPECT_EQ(HomeLook(), (std::pair{0.0f, 2.0f}));
    ScreenEvent("event_PanelInactive").Raise("Home");
    EXPECT_FALSE(home.IsActiveSelf());
    ScreenEvent("event_PanelShow").Raise("Home");
    EXPECT_TRUE(home.IsActiveSelf());
    EXPECT_EQ(HomeLook(), (std::pair{1.0f, 1.0f}));
    EXPECT_TRUE(ShopUsable());

    EXPECT_EQ(CountLog("Active panel: Home"), 1);
    EXPECT_EQ(CountLog("Inactive panel: Home"), 1);
    EXPECT_EQ(CountLog("Show panel: Home"), 1);
    EXPECT_EQ(CountLog("Hide panel: Home"), 0) << "the play control hides the screen itself";
}

// Each of the four events must log the request, then throw, and leave the home screen as it was.
// The names tried are one in the wrong case, one unknown and an empty one.
TEST_F(Screens, ANameOutsideTheRoutingIsAnErrorAfterItsLogLine)
{
    Start(1);
    Object& home = Find("Home");
    for (const auto& [event, line] : {std::pair{"event_PanelShow", "Show panel: "},
                                      {"event_PanelHide", "Hide panel: "},
                                      {"event_PanelActive", "Active panel: "},
                                      {"event_PanelInactive", "Inactive panel: "}}) {
        for (const char* name : {"home", "Tutorial", ""}) {
            SCOPED_TRACE(fmt::format("{} \"{}\"", event, name));
            try {
                ScreenEvent(event).Raise(name);
                ADD_FAILURE() << "no error";
            } catch (const Engine::ArgumentOutOfRange& error) {
                EXPECT_NE(std::string(error.what()).find("\"panelName\""), std::string::npos) << error.what();
            }
            // CountLog matches by prefix, so with an empty name it would also count the lines
            // already logged for "home" and "Tutorial".
            if (*name) {
                EXPECT_EQ(CountLog(fmt::format("{}{}", line, name)), 1);
            }
            EXPECT_TRUE(home.IsActiveSelf());
        }
    }
}

// With a hold of 0.9 s the load runs 1.2 s after Play, and the overlay is off again by 1.52 s. The
// title keeps its resting scale for at least the first 0.32 s and ends at five times that scale.
TEST_F(Screens, TheOverlayRunsEachLoadBehindItAndThenGoesOff)
{
    Start(1);
    // The overlay is switched off between transfers, so a search of active objects alone would
    // miss it.
    auto& overlay =
        *Engine::World::Get().GetScene().GetComponentBelow<Ui::LevelTransfer>(Engine::Search::IncludeInactive);
    Object& title = Find("Title");
    const Engine::Vec3 restingScale = title.GetLocalScale();
    std::vector<double> loads;
    const auto load = [&] { loads.push_back(Engine::Clock::Get().GetGameTime()); };

    const double start = Engine::Clock::Get().GetGameTime();
    overlay.Play(0.9f, load);
    EXPECT_TRUE(overlay.GetObject().IsActive());
    RunFor(0.32);
    EXPECT_EQ(title.GetLocalScale(), restingScale);
    RunFor(1.2);
    EXPECT_EQ(loads.size(), 1u);
    // The tolerance is a little more than one frame, which is 1/60 = 0.017 s, since a load can
    // only fall on a frame.
    EXPECT_NEAR(loads.at(0) - start, 1.2, 0.02);
    EXPECT_FALSE(overlay.GetObject().IsActive());
    EXPECT_EQ(title.GetLocalScale(), restingScale * 5.0f);

    // A second sequence started while the first is still on screen runs to its own end.
    overlay.Play(0.9f, load);
    RunFor(1.0);
    overlay.Play(0.9f, load);
    // Now 1.6 s after the first Play and 0.6 s after the second. The first load has run at 1.2 s,
    // and the overlay is still on although the first sequence alone would have ended.
    RunFor(0.6);
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_TRUE(overlay.GetObject().IsActive());
    // The second load is due 1.2 s after its own Play, which is 2.2 s after the first one; this
    // reaches 2.3 s.
    RunFor(0.7);
    EXPECT_EQ(loads.size(), 3u);
    RunFor(0.3);
    EXPECT_FALSE(overlay.GetObject().IsActive());

    // A transfer with nothing to load still has to run through and switch itself off.
    overlay.Play(0.9f, {});
    RunFor(1.6);
    EXPECT_FALSE(overlay.GetObject().IsActive());
}

TEST_F(Screens, TheNextMapsCoverIsMadeReadyWhileTheWinScreenIsUp)
{
    // Level 5 is the last of the first map: the cover changes with the win.
    Start(5);
    auto& overlay =
        *Engine::World::Get().GetScene().GetComponentBelow<Ui::LevelTransfer>(Engine::Search::IncludeInactive);
    const Engine::Image& cover = *overlay.GetObject().FindBelow("Picture")->GetComponent<Engine::Image>();
    const auto wanted = WantedByScreens;
    Managers::GameManager::Instance->Win();
    // Long enough for the pause after the win to pass and the win screen to come up, but the
    // transfer has not begun, as the next assertion makes sure.
    RunFor(2.5);
    ASSERT_FALSE(overlay.GetObject().IsActive());
    const Engine::Picture* ready = cover.picture;
    ASSERT_NE(ready, nullptr);
    EXPECT_THAT(wanted(), testing::Contains(ready));
    // Drawn in the first frame of the transfer, while it is still faded out, it is not let go.
    overlay.Play(0.9f, {});
    // Compared by address: another picture set at this point would not be the one made ready.
    EXPECT_EQ(cover.picture, ready) << "the transfer shows the picture that was made ready";
    EXPECT_THAT(wanted(), testing::Contains(ready));
}

TEST_F(Screens, TheNextMapsBackdropIsMadeReadyWhileTheWinScreenIsUpAndLetGoOnceShown)
{
    // Level 6 is the last of the first map: the next level stands before the second map's backdrop.
    Start(6);
    const Object& next = Find("Rooftops");
    std::vector<const Engine::TextureSource*> pictures;
    // These are compared by address with what the camera wants, which works because the library
    // hands out references to the pictures it holds.
    for (const char* layer : {"Sky", "FarTown", "Town", "Towers"})
        pictures.push_back(
            &Engine::AssetLibrary::Get().Load<Engine::Picture>(fmt::format("Art/Rooftops/{}.svg", layer)));
    const auto wanted = WantedByCamera;
    // Nothing is wanted before the win, so whatever appears later comes from it.
    EXPECT_THAT(wanted(), testing::IsEmpty());

    Managers::GameManager::Instance->Win();
    RunFor(2.5);
    ASSERT_FALSE(next.IsActive());
    // A superset, because the camera may want pictures of the next level at the same time.
    EXPECT_THAT(wanted(), testing::IsSupersetOf(pictures));

    // Once it shows it is drawn as any other, and once it is left it is no longer wanted.
    const auto wantsNone = [&] {
        // Every picture is checked against a fresh draw, so the answer follows the backdrop that
        // is active at the call.
        return std::ranges::none_of(pictures,
                                    [&](const auto* picture) { return std::ranges::count(wanted(), picture); });
    };
    Managers::BgManager::Instance->SetActiveByIndex(1);
    EXPECT_TRUE(wantsNone());
    Managers::BgManager::Instance->SetActiveByIndex(0);
    EXPECT_TRUE(wantsNone());
}

TEST_F(Screens, TheWinScreenAndTheRatingAfterItAreMadeReadyDuringThePauseBeforeTheyShow)
{
    // The rating is asked for on the way to level 8.
    Start(7);
    // Inactive images are included because both screens are still off when they are asked about.
    // Images without a picture are skipped.
    const auto pictures = [](std::string_view screen) {
        std::vector<const Engine::TextureSource*> found;
        for (const Engine::Ref<Engine::Image>& image :
             Find(screen).GetComponentsBelow<Engine::Image>(Engine::Search::IncludeInactive)) {
            if (image->picture)
                found.push_back(image->picture);
        }
        return found;
    };
    const auto wanted = WantedByScreens;
    // Some of their pictures are shared with screens drawn ahead from the start.
    const auto countWanted = [&](std::string_view screen) {
        // This counts images, not distinct pictures: two images that share a wanted picture add
        // two.
        return std::ranges::count_if(pictures(screen),
                                     [&](const auto* picture) { return std::ranges::count(wanted(), picture) > 0; });
    };
    // Taken before the win, because only a rise above these counts shows that something new was
    // made ready.
    const auto winBefore = countWanted("Win");
    const auto ratingBefore = countWanted("RateUs");

    Managers::GameManager::Instance->Win();
    // Half a second lies within the pause: the win has happened, but its screen is not up yet.
    RunFor(0.5);
    ASSERT_FALSE(Find("Win").IsActive());
    EXPECT_GT(countWanted("Win"), winBefore);
    EXPECT_GT(countWanted("RateUs"), ratingBefore);
}

// Compares what the camera wants while the next level is off with what it draws once that level is
// on. Everything new in the second set must have been in the first.
TEST_F(Screens, TheNextLevelsPicturesAreMadeReadyWhileItWaitsUnderTheWinScreen)
{
    Start(3);
    Managers::GameManager::Instance->Win();
    RunFor(2.5);
    Object* waiting = nullptr;
    for (const Engine::Ref<Managers::Level>& level :
         Managers::LevelManager::Instance->GetObject().GetComponentsBelow<Managers::Level>(
             Engine::Search::IncludeInactive)) {
        // The next level already sits below the level manager, switched off, and that is how it is
        // told from the one just won.
        if (!level->GetObject().IsActiveSelf())
            waiting = &level->GetObject();
    }
    ASSERT_NE(waiting, nullptr);
    // Has to be read before the level is switched on, since from then on its pictures are drawn
    // and no longer waiting.
    const Sources wanted = WantedByCamera();

    // What it shows once on, beyond what shows now.
    const Sources before = DrawnByCamera();
    waiting->SetActive(true);
    Sources shown = DrawnByCamera();
    // Drops paints without a picture and whatever was on screen already, which needed no
    // preparation.
    std::erase_if(shown, [&](const auto* picture) { return !picture || std::ranges::count(before, picture) > 0; });
    // An empty set would be contained in any other and prove nothing.
    ASSERT_FALSE(shown.empty());
    EXPECT_THAT(wanted, testing::IsSupersetOf(shown));
}

TEST_F(Screens, TheNextLevelsFileIsReadDuringThePauseAfterAWinBeforeTheScreenThatMakesItReady)
{
    Start(3);
    const Engine::AssetLibrary& assets = Engine::AssetLibrary::Get();
    // Makes sure that the win is what brings the file in, not the start of level 3.
    ASSERT_FALSE(assets.Holds("Levels/Level4"));
    Managers::GameManager::Instance->Win();
    // Later than the moment of the win but still before its screen, as the next assertion
    // confirms; by 2.5 s the level itself would be waiting.
    RunFor(1.5);
    ASSERT_FALSE(Find("Win").IsActive());
    EXPECT_TRUE(assets.Holds("Levels/Level4"));
}

} // namespace
