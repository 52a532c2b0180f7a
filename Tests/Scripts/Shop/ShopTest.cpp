/*
 * Plays the skin shop and the skin offered after a win by touch, over local advertisements that
 * are always ready, and checks what each way of getting a skin does to the coins, the owned skins,
 * the worn skin and the save. The Shop fixture starts a game from a save and closes the opening
 * advertisement; Offer does the same from level 5. Choose brings a tile under the finger, Tap
 * waits for a control before pressing it, and WatchAd sits out the reward. The tests also set
 * shared variables and call the panels directly where touch cannot reach the case. The log is kept
 * for the fixture's whole life, so counts of repeated lines are compared with an earlier count.
 */
#include "Engine/Core/Log.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Scrollbar.h"
#include "Scripts/HeroSkins/HeroSkin.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Panels/ShopPanel.h"
#include "Scripts/Panels/SkinAlertPanel.h"
#include "Scripts/Panels/WinPanel.h"
#include "Scripts/Ui/Shop/SwipeMenu.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Services/Providers.h"
#include "Tests/Support/Clocked.h"
#include "Tests/Support/Headless.h"
#include "Tools/Driver/Playtest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <mutex>

using namespace Engine;
using Mode = Services::LocalAdNetwork::Mode;

namespace {

// Turns the seconds in these tests into frames of the fixed clock, so 1.5 s is 90 frames.
constexpr int FramesPerSecond = 60;

/// The game in "Main" over the house advertisements, with the app-open advertisement closed, played by touch.
class Shop : public testing::Test {
protected:
    // The log, the advertisements and the save must all be in place before the game is built,
    // because it uses them from its first frame.
    explicit Shop(int level = 1)
    {
        // Takes lines of every level. The lock lets a line be added from another thread while a
        // test is counting.
        Log::Redirect([this](Log::Level, std::string_view line) {
            const std::scoped_lock lock(_logMutex);
            _log.emplace_back(line);
        });
        Services::Providers::UseAds([] { return std::make_unique<Services::LocalAdNetwork>(Mode::Ready); });
        Driver::Playtest::SaveAtLevel(_headless.DataFolder(), level);
        _game.emplace(_headless.Settings(), FramesPerSecond, false);
        // EXPECT is used because a constructor cannot hold a fatal ASSERT. The instance is tested
        // first, since Levels would otherwise follow a null pointer.
        EXPECT_TRUE(RunUntil([] { return Managers::LevelManager::Instance && Levels().levelLoaded; }, 20));
        // An opening advertisement that does not come within ten seconds is no failure: the test
        // simply starts without closing one.
        if (RunUntil(Driver::Playtest::IsAdUp, 10))
            Tap(Driver::Playtest::AdClose);
    }
    // The game goes first, while its log and advertisement providers still stand. The redirect is
    // then removed, because it writes into members that are about to be destroyed.
    ~Shop() override
    {
        _game.reset();
        Services::Providers::Reset();
        Log::Redirect({});
    }

    bool RunUntil(const std::function<bool()>& condition, double seconds)
    {
        // Rounds up, so even a very short wait allows at least one frame.
        return Testing::RunUntil(*_game, condition, int(std::ceil(seconds * FramesPerSecond)));
    }
    // Rounds down to whole frames: 0.1 s runs 6 of them, and anything under a sixtieth of a second
    // runs none.
    void RunFor(double seconds) { _game->RunFrames(int(seconds * FramesPerSecond)); }

    static bool CanPress(std::string_view control)
    {
        return std::ranges::count(Driver::Playtest::FindControls(), control, &Driver::Control::name) > 0;
    }
    void Tap(const std::string& control)
    {
        // Waits up to ten seconds, so a test need not know how long a screen takes to open. If the
        // control never comes, the failure names it.
        ASSERT_TRUE(RunUntil([&] { return CanPress(control); }, 10)) << "no " << control << " to press";
        ASSERT_TRUE(_game->Tap(control));
    }
    /// Watches a rewarded advertisement to its end, and closes it.
    void WatchAd()
    {
        ASSERT_TRUE(RunUntil(Driver::Playtest::IsAdUp, 2));
        // Half a second more than the countdown, so the reward is already earned when the
        // advertisement is closed.
        RunFor(Services::LocalAdNetwork::RewardCountdown + 0.5);
        Tap(Driver::Playtest::AdClose);
        RunFor(0.5);
    }

    void OpenShop()
    {
        Tap("Home/Shop");
        RunFor(1);
    }
    /// Swipes the carousel a tile at a time until the tile of a skin is in reach, as a player would, taps it, and
    /// lets the carousel settle.
    void Choose(int skinId)
    {
        const std::string control = fmt::format("SkinShop/Tile{}", skinId);
        const Vec2 carousel = UiFrame::Of(FindObject("SkinShop", "Carousel")).GetScreenCenter();
        // Measured on the screen from two neighbouring tiles, so a swipe moves the row by one tile
        // whatever the size of the layout.
        const float pixelsPerTile = std::abs(UiFrame::Of(FindObject("Tiles", "Tile2")).GetScreenCenter().x -
                                             UiFrame::Of(FindObject("Tiles", "Tile1")).GetScreenCenter().x);
        // A tile at a time, from one end of the row to the other at most.
        const std::size_t mostSwipes = AllSkins().size();
        for (std::size_t swipe = 0; swipe < mostSwipes && !CanPress(control); ++swipe) {
            // Looked at again for each swipe, because the row has moved and the tile may now lie
            // on the other side.
            const Object& tile = FindObject("Tiles", fmt::format("Tile{}", skinId));
            // The finger goes the other way: a tile on the right comes in from the right.
            const float toward = std::copysign(pixelsPerTile, UiFrame::Of(tile).GetScreenCenter().x - carousel.x);
            // With tiles 100 pixels apart and the wanted one to the right, the finger goes 25, 50,
            // 75 and then 100 pixels to the left, and the row follows.
            _game->Press(carousel);
            for (int move = 1; move <= SwipeMoves; ++move)
                _game->Move(carousel - Vec2{toward * float(move) / SwipeMoves, 0});
            _game->Release();
            // The row must come to rest before the next check, or the tile could be tested while
            // it is still gliding.
            RunFor(1.5);
        }
        // If the swipes did not bring the tile within reach, this is where the test fails, with
        // the name of the tile.
        Tap(control);
        RunFor(1.5);
    }

    static constexpr int SwipeMoves = 4;

    // Finds the text anywhere in a line, and counts from the start of the fixture. Nothing clears
    // the log in between.
    int CountLog(std::string_view text)
    {
        const std::scoped_lock lock(_logMutex);
        return int(std::ranges::count_if(_log, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

    static Managers::LevelManager& Levels() { return *Managers::LevelManager::Instance; }
    static Panels::ShopPanel& ShopScreen() { return *Panels::ShopPanel::Instance; }
    static Variable<int>& Shared(const std::string& name)
    {
        return AssetLibrary::Get().Load<Variable<int>>("Variables/" + name);
    }
    static IntCollection& Unlocked() { return AssetLibrary::Get().Load<IntCollection>("Variables/game_UnlockSkinIds"); }
    static Object& FindObject(std::string_view screen, std::string_view name)
    {
        Object* found = World::Get().GetRoot().FindBelow(screen)->FindBelow(name);
        if (!found)
            throw std::runtime_error("No " + std::string(name));
        return *found;
    }
    template <class T>
    static T& Find()
    {
        // Inactive objects are searched too, so a panel can be reached while it is closed.
        return *World::Get().GetRoot().GetComponentBelow<T>(Search::IncludeInactive);
    }
    static bool IsUnlocked(int skinId) { return Managers::CharacterManager::Instance->CheckHeroSkinIsUnlocked(skinId); }
    /// The ids of the skins that the content sells, owned or not.
    static std::vector<int> AllSkins()
    {
        // Works on a copy, so adding the locked ids and sorting them does not touch what the
        // player owns.
        std::vector<int> ids = Unlocked().values;
        for (const HeroSkins::HeroSkin* skin : Managers::CharacterManager::Instance->GetHeroLockedSkins())
            ids.push_back(skin->id);
        std::ranges::sort(ids);
        return ids;
    }

    /// The saved record as it stands on disk.
    nlohmann::json Saved() const
    {
        // Opens the file on each call, so the answer is what has been written so far and not what
        // the game holds in memory.
        std::ifstream file(_headless.DataFolder() / "save.json");
        return nlohmann::json::parse(file)["gameData"];
    }

    // Members are destroyed in reverse order, so the log and the lock declared here outlive the
    // game below, which may still write to them.
    std::mutex _logMutex;
    std::vector<std::string> _log;
    Testing::Headless _headless;
    std::optional<Driver::Playtest> _game;
};

TEST_F(Shop, ThePriceGreysTheBuyControlUntilThePlayerCanPayIt)
{
    OpenShop();
    Choose(3);
    auto& buy = *FindObject("SkinShop", "Buy").GetComponent<Button>();
    const auto& price = *FindObject("SkinShop", "Price").GetComponent<Label>();
    const int coins = Shared("game_Coins").Get();
    // One coin short of the price of 1000. The balance is set directly, so the test raises the
    // change event itself before it looks at the control.
    Shared("game_Coins").Set(999);
    AssetLibrary::Get().Load<GameEvent>("Events/event_CoinsChange").Raise();
    RunFor(0.1);
    EXPECT_FALSE(buy.interactable);
    EXPECT_FLOAT_EQ(price.color.r, 0.7f);
    EXPECT_FALSE(CanPress("SkinShop/Buy"));
    // Goes past the greyed control and calls the purchase directly: the method must refuse by
    // itself, taking no coins and unlocking nothing.
    ShopScreen().UnlockSkinByCoins();
    EXPECT_FALSE(IsUnlocked(3));
    EXPECT_EQ(Shared("game_Coins").Get(), 999);

    // Exactly the price is enough, and leaves a balance of zero.
    Shared("game_Coins").Set(1000);
    AssetLibrary::Get().Load<GameEvent>("Events/event_CoinsChange").Raise();
    RunFor(0.1);
    EXPECT_TRUE(buy.interactable);
    EXPECT_FLOAT_EQ(price.color.r, 1);
    EXPECT_TRUE(CanPress("SkinShop/Buy"));
    (void)coins;
}

TEST_F(Shop, ABuyingSavesTheSkinWithTheLowerBalanceAndDoesNotWearIt)
{
    // Every save made while the skin is bought must hold the skin if it holds the lower balance.
    std::vector<std::pair<int, bool>> saves;
    Object& watcher = World::Get().CreateObject("SaveWatcher");
    auto watch = std::make_unique<Listener<>>();
    watch->event = &AssetLibrary::Get().Load<GameEvent>("Events/event_SaveData");
    // Notes the balance and the ownership at the moment of each save, which a look at the final
    // state could not show.
    watch->responses.Add(*watch, [&] { saves.emplace_back(Shared("game_Coins").Get(), IsUnlocked(7)); });
    watcher.AddComponent(std::move(watch));
    RunFor(0.1);

    OpenShop();
    Choose(7);
    Shared("game_Coins").Set(1000);
    AssetLibrary::Get().Load<GameEvent>("Events/event_CoinsChange").Raise();
    // Kept to show later that buying leaves the worn skin alone.
    const int worn = Shared("game_CurrentSkinId").Get();
    // Drops any saves made while the shop was being opened, so only those of the purchase are
    // judged.
    saves.clear();
    Tap("SkinShop/Buy");
    RunFor(0.5);

    EXPECT_EQ(Shared("game_Coins").Get(), 0);
    EXPECT_TRUE(IsUnlocked(7));
    EXPECT_EQ(Shared("game_CurrentSkinId").Get(), worn) << "buying does not equip";
    EXPECT_TRUE(CanPress("SkinShop/Equip"));
    EXPECT_FALSE(CanPress("SkinShop/Buy"));
    EXPECT_TRUE(FindObject("Tile7", "Unlocked").IsActiveSelf());
    // Without at least one save, the loop below would check nothing and pass.
    ASSERT_FALSE(saves.empty());
    // Accepts 1000 coins with the skin still locked, and 0 coins with it unlocked. It fails on 0
    // coins with a locked skin, which would lose the player's money if the game stopped right
    // then.
    for (const auto& [coins, unlocked] : saves)
        EXPECT_TRUE(coins == 1000 || unlocked) << "a save with the coins spent and the skin locked";
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved["Coins"], 0);
    EXPECT_NE(std::ranges::count(saved["UnlockSkins"].get<std::vector<int>>(), 7), 0);
    // The spending is logged once, as a negative amount with the skin in its reason.
    EXPECT_EQ(CountLog("LogResource: amount=-1000, reason=unlock_skin_7"), 1);
}

TEST_F(Shop, EquippingWearsTheSkinAndClosingWithoutItKeepsTheOldOne)
{
    const int worn = Shared("game_CurrentSkinId").Get();
    // Gives the player the skin directly, so that the test is about wearing it and not about
    // paying for it.
    Unlocked().values.push_back(5);
    OpenShop();
    Choose(5);
    Tap("SkinShop/Close");
    RunFor(0.5);
    EXPECT_EQ(Shared("game_CurrentSkinId").Get(), worn) << "previewing is not wearing";
    EXPECT_TRUE(CanPress("Home/Play"));

    OpenShop();
    // The shop opens on the skin last looked at, although the hero still wears another.
    EXPECT_EQ(ShopScreen().GetSkinId(), 5) << "the shop keeps its place between openings";
    Tap("SkinShop/Equip");
    RunFor(0.5);
    EXPECT_EQ(Shared("game_CurrentSkinId").Get(), 5);
    EXPECT_EQ(Saved()["SkinId"], 5);
    EXPECT_FALSE(CanPress("SkinShop/Equip")) << "the shop closed";
    EXPECT_TRUE(CanPress("Home/Play"));
    // The hero now shows the head of skin 5.
    const HeroSkins::HeroSkin* skin = Managers::CharacterManager::Instance->GetHeroSkinById(5);
    ASSERT_NE(skin, nullptr);
    // The head object's name is built from the skin's head type, so this checks the model itself
    // and not just the stored id.
    const std::string head = NameOf(skin->headType) + "Head";
    EXPECT_TRUE(Levels().currentHero->GetObject().FindBelow(head)->IsActiveSelf());
}

TEST_F(Shop, AWatchedAdvertisementUnlocksTheSkinItWasAskedFor)
{
    OpenShop();
    Choose(4);
    const int coins = Shared("game_Coins").Get();
    Tap("SkinShop/Free");
    ASSERT_TRUE(RunUntil(Driver::Playtest::IsAdUp, 2));
    // The reward comes after the advertisement; by then the shop may show another skin.
    const int other = Find<Ui::SwipeMenu>().currentIndex + 2;
    // Moves the shop on while the advertisement is up. Tiles count from 0 and skins from 1, so
    // from skin 4 at index 3 this goes to index 5, which is skin 6.
    ShopScreen().SetActiveItem(other);
    RunFor(Services::LocalAdNetwork::RewardCountdown + 0.5);
    Tap(Driver::Playtest::AdClose);
    RunFor(0.5);
    EXPECT_TRUE(IsUnlocked(4));
    // The reward must not go to the skin now in view; it belongs to the one the advertisement was
    // asked for.
    EXPECT_FALSE(IsUnlocked(ShopScreen().GetSkinId()));
    EXPECT_EQ(Shared("game_Coins").Get(), coins);
    EXPECT_TRUE(FindObject("Tile4", "Unlocked").IsActiveSelf());
    EXPECT_EQ(CountLog("LogResource"), 0);
}

TEST_F(Shop, OnlyTheBarePlacementOfTheEventDrivenSetUnlocks)
{
    OpenShop();
    Choose(8);
    // The accepted placement comes last, because once the skin is unlocked a wrong placement could
    // no longer be seen to do nothing.
    for (const auto& [placement, unlocks] :
         {std::pair{"unlock_skin_8", false}, {"skin_alert", false}, {"unlock_skin", true}}) {
        SCOPED_TRACE(placement);
        Kwelo::Ads::AdResult result;
        result.placement = placement;
        // The handler is called directly with a made-up result, so no advertisement has to run for
        // a placement that the shop itself would not ask for.
        ShopScreen().OnEventRewardedAdsSuccessResponse(result);
        EXPECT_EQ(IsUnlocked(8), unlocks);
    }
}

TEST_F(Shop, AnAdvertisementClosedEarlyUnlocksNothing)
{
    OpenShop();
    Choose(6);
    Tap("SkinShop/Free");
    ASSERT_TRUE(RunUntil(Driver::Playtest::IsAdUp, 2));
    // Closes the advertisement after one second, before its reward has been earned.
    RunFor(1);
    Tap(Driver::Playtest::AdClose);
    RunFor(1);
    EXPECT_FALSE(IsUnlocked(6));
    // The offer must still stand, so the player can try again.
    EXPECT_TRUE(CanPress("SkinShop/Free"));
}

TEST_F(Shop, TheCarouselSettlesOnTheTileUnderTheBarAndTheShopActsOnIt)
{
    OpenShop();
    auto& menu = Find<Ui::SwipeMenu>();
    auto& bar = *FindObject("SkinShop", "Bar").GetComponent<Scrollbar>();
    const std::vector<float>& slots = menu.GetPositions();
    ASSERT_GE(slots.size(), 13u);
    // The slots are evenly spaced from zero, so the second one is the distance between neighbours,
    // and tile 2.45 lies at 2.45 times this value.
    const float step = slots[1];

    // A drag that lets go a little past the middle between two tiles settles on the nearer one.
    for (const auto& [from, to, settle] : {std::tuple{0, 0.6f, 1}, {4, 3.4f, 3}, {2, 2.45f, 2}}) {
        // Letting go at 0.6 settles on 1, at 3.4 on 3 and at 2.45 on 2. The three cases cover both
        // directions, and a drag too short to leave its tile.
        SCOPED_TRACE(fmt::format("from tile {} to {}", from, to));
        menu.SetActiveItem(from);
        RunFor(1.5);
        const Vec2 carousel = UiFrame::Of(FindObject("SkinShop", "Carousel")).GetScreenCenter();
        const float pixelsPerStep = std::abs(UiFrame::Of(FindObject("Tiles", "Tile2")).GetScreenCenter().x -
                                             UiFrame::Of(FindObject("Tiles", "Tile1")).GetScreenCenter().x);
        _game->Press(carousel);
        const int moves = 6;
        // Six equal moves. From tile 4 to 3.4 the finger goes right by a tenth of a tile each
        // time, because the row runs against the index.
        for (int i = 1; i <= moves; ++i)
            _game->Move(carousel - Vec2{pixelsPerStep * (to - float(from)) * float(i) / moves, 0});
        // Checked while the finger is still down, before any settling can hide a drag that went
        // too far or not far enough.
        EXPECT_NEAR(bar.GetValue(), to * step, 0.01f)
            << "the carousel follows the finger from " << carousel.x << "," << carousel.y << " by " << pixelsPerStep;
        const int before = ShopScreen().GetSkinId();
        _game->Release();
        _game->RunFrames(1);
        // After one frame the bar may or may not have reached the slot. The old skin is required
        // only while the bar is still at least 0.02 away; if it has arrived, the skin may already
        // have changed.
        if (std::abs(bar.GetValue() - slots[std::size_t(settle)]) >= 0.02f) {
            EXPECT_EQ(ShopScreen().GetSkinId(), before) << "the skin changes only once the bar has arrived";
        }
        RunFor(1.5);
        EXPECT_NEAR(bar.GetValue(), slots[std::size_t(settle)], 0.02f);
        // Slots count from 0 and skin ids from 1, so the tile in slot 3 shows skin 4.
        EXPECT_EQ(ShopScreen().GetSkinId(), settle + 1);
        EXPECT_NEAR(FindObject("Tiles", fmt::format("Tile{}", settle + 1)).GetLocalScale().x, 1.143f, 0.01f);
        EXPECT_TRUE(FindObject(fmt::format("Tile{}", settle + 1), "Border").IsActiveSelf());
    }
}

TEST_F(Shop, ATapOnAFewTilesCarouselFocusesTheTileItEnlarges)
{
    // With few tiles a glide's first step is longer than the arrival window: the tapped tile must still be the one
    // that the preview and the controls act on. Three tiles make such a carousel.
    Object& tiles = FindObject("SkinShop", "Tiles");
    // An inactive parent takes the surplus tiles out of the row without destroying them.
    Object& aside = World::Get().CreateObject("Aside");
    aside.SetActive(false);
    // The tiles are collected first and moved afterwards, because changing a tile's parent changes
    // the very list of children being walked.
    std::vector<Object*> extra;
    for (std::size_t i = 3; i < tiles.GetChildren().size(); ++i)
        extra.push_back(tiles.GetChildren()[i].get());
    for (Object* tile : extra)
        tile->SetParent(aside);
    // Opened only after the tiles have been moved, so the carousel lays out its slots for the
    // three that are left.
    OpenShop();
    ASSERT_EQ(Find<Ui::SwipeMenu>().GetPositions().size(), 3u);

    // This order covers a step to the neighbour and, from 3 back to 1, a glide across two tiles.
    for (const int tapped : {2, 3, 1}) {
        SCOPED_TRACE(fmt::format("tile {}", tapped));
        // The three keep their places in the long row, which leaves some beyond the screen's edge whatever the
        // carousel does: each is pressed where it stands.
        FindObject("Tiles", fmt::format("Tile{}", tapped)).GetComponent<Button>()->onClick.Invoke();
        RunFor(1.5);
        EXPECT_EQ(ShopScreen().GetSkinId(), tapped);
        EXPECT_NEAR(FindObject("Tiles", fmt::format("Tile{}", tapped)).GetLocalScale().x, 1.143f, 0.01f);
        // The buy control must match the tapped skin: offered while it is locked and gone once it
        // is owned.
        EXPECT_EQ(CanPress("SkinShop/Buy"), !IsUnlocked(tapped));
    }
}

TEST_F(Shop, DraggingThePreviewTurnsTheHero)
{
    OpenShop();
    Object& hero = Managers::CharacterManager::Instance->heroPreview->GetObject();
    const Quat before = hero.GetRotation();
    const Vec2 middle = UiFrame::Of(FindObject("SkinShop", "ShopPreview")).GetScreenCenter();
    // Pressed on the preview itself, then moved 120 pixels to the right in two steps, so the hero
    // turns by a drag and not by a single jump.
    _game->Press(middle);
    _game->Move(middle + Vec2{60, 0});
    _game->Move(middle + Vec2{120, 0});
    _game->Release();
    // Undoing the first rotation leaves only the turn made since, so the angle does not depend on
    // how the hero stood before.
    const float turned = glm::degrees(glm::angle(glm::conjugate(before) * hero.GetRotation()));
    EXPECT_GT(turned, 10);
    // A drag that began elsewhere turns nothing.
    const Quat after = hero.GetRotation();
    const Vec2 carousel = UiFrame::Of(FindObject("SkinShop", "Carousel")).GetScreenCenter();
    // The same gesture begun on the carousel. It moves up or down only, so the carousel has no
    // sideways drag to follow either.
    _game->Press(carousel);
    _game->Move(carousel + Vec2{0, 80});
    _game->Release();
    EXPECT_FLOAT_EQ(glm::angle(glm::conjugate(after) * hero.GetRotation()), 0);
}

TEST_F(Shop, ThePreviewIsDrawnAsSharpAsItIsShownAndNoSharper)
{
    OpenShop();
    const Object& preview = FindObject("SkinShop", "ShopPreview");
    const UiFrame frame = UiFrame::Of(preview);
    // The size in the layout times the scale gives the pixels covered on the screen. The expected
    // texture takes the longer side, rounded up: 300.2 by 280 gives 301.
    const Vec2 shown = frame.rect.GetSize() * Vec2{frame.pose.scale};
    const Ref<RenderTexture>& texture = preview.GetComponent<RawImage>()->texture;
    ASSERT_TRUE(texture);
    // Each of its pixels is drawn in every frame, the hero's at several samples: what the image cannot show is waste.
    EXPECT_EQ(texture->GetSize(), PixelSize{int(std::ceil(std::max(shown.x, shown.y)))});
}

/// The game at level 5, where a win leads to the skin offer.
class Offer : public Shop {
protected:
    // The saved level is 5, so the win that follows brings the player to level 6, one of the
    // levels with an offer.
    Offer() : Shop(5) {}

    void Win()
    {
        Tap("Home/Play");
        Managers::GameManager::Instance->Win();
        // The win screen takes a while to offer its close control, so up to eight seconds are
        // allowed before the test gives up.
        ASSERT_TRUE(RunUntil([] { return CanPress("Win/Close"); }, 8));
    }
    static Panels::SkinAlertPanel& Alert() { return Find<Panels::SkinAlertPanel>(); }
};

TEST_F(Offer, OnlySomeLevelsOfferALockedSkinAndNeverTheSameTwiceInARow)
{
    auto& alert = Alert();
    // Of the levels tried, 6, 16, 26 and 36 make an offer, while their neighbours 5, 7, 35 and 37
    // do not.
    for (const auto& [level, offered] :
         {std::pair{5, false}, {6, true}, {7, false}, {16, true}, {26, true}, {35, false}, {36, true}, {37, false}}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Shared("game_CurrentLevelId").Set(level);
        // Remembered before each check, so an offer can be compared with the one made just before
        // it.
        const int before = alert.GetSkinId();
        ASSERT_EQ(alert.CheckToShow(), offered);
        if (offered) {
            EXPECT_NE(alert.GetSkinId(), before);
            EXPECT_FALSE(IsUnlocked(alert.GetSkinId()));
            EXPECT_EQ(CountLog(fmt::format("SetSkinAlert {}", alert.GetSkinId())), 1 + (alert.GetSkinId() == 0));
        }
    }

    // With one locked skin left, it is offered once, and not again straight after.
    Shared("game_CurrentLevelId").Set(6);
    // With every skin owned, even a level that normally makes an offer has nothing to give.
    Unlocked().values = AllSkins();
    EXPECT_FALSE(alert.CheckToShow()) << "nothing left to offer";
    // Picks a skin other than the one offered last. If that was 9, the choice is 10, so the rule
    // against repeats cannot block the first offer below.
    const int last = alert.GetSkinId() == 9 ? 10 : 9;
    std::erase(Unlocked().values, last);
    EXPECT_TRUE(alert.CheckToShow());
    EXPECT_EQ(alert.GetSkinId(), last);
    // The only locked skin is now also the last one offered, so the rule against repeats leaves
    // nothing to show.
    EXPECT_FALSE(alert.CheckToShow());
}

TEST_F(Offer, AClaimedOfferUnlocksAndWearsTheSkinAndMovesOnOnce)
{
    Win();
    EXPECT_EQ(Shared("game_CurrentLevelId").Get(), 6);
    Tap("Win/Close");
    RunFor(0.2);
    ASSERT_TRUE(CanPress("SkinAlert/Claim"));
    const int offered = Alert().GetSkinId();
    const auto& closeText = *FindObject("SkinAlert", "Close").FindBelow("Words")->GetComponent<Label>();
    const Object& title = FindObject("SkinAlert", "OfferTitle");
    // About 0.2 s after the offer opened. The following looks come at about 0.7, 1.7 and 2.7 s, on
    // both sides of the 0.3 s of the title and the 2 s of the close text.
    EXPECT_FLOAT_EQ(closeText.color.a, 0);
    EXPECT_FALSE(title.IsActiveSelf());
    RunFor(0.5);
    EXPECT_TRUE(title.IsActiveSelf()) << "the title comes in after 0.3 s";
    RunFor(1);
    EXPECT_FLOAT_EQ(closeText.color.a, 0) << "the way past stays hidden for 2 s";
    RunFor(1);
    EXPECT_FLOAT_EQ(closeText.color.a, 1);
    // The model shown is found by the id of the skin, so the picture must match what will be
    // unlocked.
    EXPECT_TRUE(FindObject("Skins", std::to_string(offered)).IsActiveSelf());

    // The home screen has been shown before in this game, so only the difference from here on
    // counts.
    const int homeShown = CountLog("Show panel: Home");
    Tap("SkinAlert/Claim");
    WatchAd();
    // The same reward reported again, after the offer has gone.
    Alert().UnlockSkin(offered);
    // Long enough for a second move to the home screen to show itself, if the repeated reward had
    // caused one.
    RunFor(3);
    EXPECT_TRUE(IsUnlocked(offered));
    EXPECT_EQ(Shared("game_CurrentSkinId").Get(), offered);
    EXPECT_EQ(Saved()["SkinId"], offered);
    EXPECT_FALSE(CanPress("SkinAlert/Claim"));
    EXPECT_EQ(CountLog("Show panel: Home"), homeShown + 1) << "the game moved on once";
}

TEST_F(Offer, ARewardAfterTheOfferWasClosedStillUnlocksButMovesNothing)
{
    Win();
    Tap("Win/Close");
    RunFor(0.2);
    const int offered = Alert().GetSkinId();
    const int homeShown = CountLog("Show panel: Home");
    Tap("SkinAlert/Claim");
    ASSERT_TRUE(RunUntil(Driver::Playtest::IsAdUp, 2));
    // The player is back in the game before the reward arrives: the close control was pressed underneath.
    Alert().Hide();
    // The countdown goes on although the offer is already closed, so the reward arrives with no
    // offer waiting for it.
    RunFor(Services::LocalAdNetwork::RewardCountdown + 0.5);
    Tap(Driver::Playtest::AdClose);
    RunFor(3);
    EXPECT_TRUE(IsUnlocked(offered));
    // The one extra showing comes from closing the offer. The late reward gives the skin but must
    // not add another.
    EXPECT_EQ(CountLog("Show panel: Home"), homeShown + 1);
}

TEST_F(Offer, TheSpinnersRewardSkipsTheOfferButStillChoosesOne)
{
    Win();
    Tap("Win/Earn");
    // The reward of the win screen's own advertisement takes the player on without stopping at the
    // offer.
    WatchAd();
    RunFor(1);
    EXPECT_FALSE(CanPress("SkinAlert/Claim"));
    // A skin was still chosen, once, although its screen never opened.
    EXPECT_EQ(CountLog("SetSkinAlert"), 1);
}

} // namespace
