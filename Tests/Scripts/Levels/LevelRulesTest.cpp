#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/FollowCamera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Utils/Util.h"
#include "Tests/Scripts/Levels/LevelPlay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <span>
#include <typeinfo>

using namespace Engine;
using Testing::LevelPlay;

namespace {

constexpr double HomeWait = 3; ///< Seconds on the home screen, where the level already runs behind it.
constexpr double WaitAfterStart = 5;
constexpr int RandomThrows = 40;
constexpr int RestingThrows = 6;
constexpr double Settle = 1.5; ///< Seconds for a teleport's landing and the camera's blend.
constexpr float FarAway = 1000;
constexpr float Slack = 0.02f;       ///< World units by which a drawing may pass the edge of the view.
constexpr float CoveredPixels = 2;   ///< Of a drawing, under a picture of the screens, both ways.
constexpr float Unseen = 1.0f / 255; ///< Of a picture's opacity.

struct Screen {
    const char* name;
    PixelSize size;
};
constexpr std::array Screens{Screen{"phone", {540, 1170}}, Screen{"4:3", {720, 960}}, Screen{"21:9", {500, 1170}}};
/// From 4:3 to 21:9: each shape that the cameras are fitted to, phones of the commonest, and shapes that fall between
/// the fitted ones and keep the cameras as they are.
constexpr std::array Shapes{
    Screen{"4:3", {768, 1024}},
    Screen{"4:3", {720, 960}},
    Screen{"3:2", {720, 1080}},
    Screen{"16:10", {600, 960}},
    Screen{"16:9", {540, 960}},
    Screen{"18:9", {540, 1080}},
    Screen{"19.5:9", {540, 1170}},
    Screen{"19.5:9", {815, 1766}},
    Screen{"20:9", {540, 1200}},
    Screen{"21:9", {900, 2100}},
    Screen{"just over 21:9", {500, 1170}},
    Screen{"the narrowest 21:9", {720, 1687}},
    Screen{"between 4:3 and 3:2", {720, 1000}},
    Screen{"between 19.3:9 and 20:9", {1080, 2300}},
};

std::string Format(const Vec2& point)
{
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

Rect Union(const Rect& a, const Rect& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// The layers of the background being shown.
std::vector<const SpriteRenderer*> FindBackgroundLayers()
{
    std::vector<const SpriteRenderer*> layers;
    const Object* backgrounds = World::Get().GetScene().FindBelow("BgManager");
    if (!backgrounds)
        return layers;
    for (const auto& background : backgrounds->GetChildren()) {
        if (background->IsActive()) {
            for (const Ref<SpriteRenderer>& layer : background->GetComponentsBelow<SpriteRenderer>())
                layers.push_back(layer.Get());
        }
    }
    return layers;
}

/// What of `view` no layer of the background covers and no wall hides. The hindmost layer must fill the view; those in
/// front of it stand on the bottom and may end at the top.
std::optional<std::string> FindBareView(const Rect& view, const Managers::RoomWalls& room)
{
    struct Drawn {
        const SpriteRenderer* layer;
        Rect rect;
        int order;
    };
    std::vector<Drawn> drawn;
    for (const SpriteRenderer* layer : FindBackgroundLayers()) {
        DrawList list;
        list.Begin(view, 100);
        layer->Draw(list);
        // A layer wholly out of the view is left out of the list, and none of its edges can show.
        for (const DrawList::Flat& flat : list.GetFlats()) {
            Rect rect{flat.quad[0].position, flat.quad[0].position};
            for (const DrawList::Vertex& corner : flat.quad)
                rect = Union(rect, {corner.position, corner.position});
            drawn.push_back({layer, rect, flat.order});
        }
    }
    if (drawn.empty())
        return room.IsWalled(view) ? std::nullopt : std::optional<std::string>("no background in view");
    const int hindmost = std::ranges::min(drawn, {}, &Drawn::order).order;
    for (const Drawn& each : drawn) {
        const std::string name = each.layer->GetObject().GetName();
        const Rect& layer = each.rect;
        const float top = each.order == hindmost ? view.max.y : std::min(view.max.y, layer.max.y);
        const std::array<std::pair<const char*, Rect>, 4> bare{{
            {"left", {view.min, {std::min(layer.min.x, view.max.x), top}}},
            {"right", {{std::max(layer.max.x, view.min.x), view.min.y}, {view.max.x, top}}},
            {"bottom", {view.min, {view.max.x, std::min(layer.min.y, view.max.y)}}},
            {"top", {{view.min.x, std::max(layer.max.y, view.min.y)}, {view.max.x, top}}},
        }};
        for (const auto& [edge, rect] : bare) {
            if (rect.min.x < rect.max.x && rect.min.y < rect.max.y && !room.IsWalled(rect))
                return fmt::format("the {} edge of the layer {} shows at {}", edge, name, Format(rect.GetCenter()));
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindShownOutside(const Rect& view, const Managers::RoomWalls& room)
{
    if (const std::optional<Vec2> outside = room.FindOutside(view))
        return fmt::format("the view {}-{} shows past the walls at {}", Format(view.min), Format(view.max),
                           Format(*outside));
    return std::nullopt;
}

std::optional<std::string> FindViewFault(const Rect& view, const Managers::RoomWalls& room)
{
    const std::optional<std::string> outside = FindShownOutside(view, room);
    return outside ? outside : FindBareView(view, room);
}

TEST(ShippedLevels, AHeroWhoWaitsStaysAliveAndNoEnemyDiesBeforeTheAttempt)
{
    for (const int level : Testing::ShippedLevels()) {
        SCOPED_TRACE(fmt::format("level {}", level));
        LevelPlay play(level);
        play.ReachHome();
        const auto deadEnemies = [] {
            const auto& enemies = Managers::LevelManager::Instance->currentEnemies;
            return std::ranges::count_if(enemies, [](const auto& enemy) { return !enemy || enemy->isDead; });
        };
        play.RunFor(HomeWait);
        EXPECT_FALSE(LevelPlay::GetHero().isDead) << "on the home screen";
        play.Begin();
        EXPECT_EQ(deadEnemies(), 0) << "before the attempt";
        const double start = Clock::Get().GetGameTime();
        std::optional<double> death;
        play.RunFor(WaitAfterStart, [&] {
            if (!death && LevelPlay::GetHero().isDead)
                death = Clock::Get().GetGameTime() - start;
        });
        EXPECT_EQ(death, std::nullopt) << "seconds after the start that he died";
    }
}

TEST(ShippedLevels, UnderRandomPlayTheHeroTheKunaiAndTheViewStayInTheRoom)
{
    for (const int level : Testing::ShippedLevels()) {
        for (const auto [seed, framesPerSecond] : Testing::PlayerRuns()) {
            SCOPED_TRACE(fmt::format("level {}, seed {}, {} fps", level, seed, framesPerSecond));
            LevelPlay play(level, Testing::Headless::PhoneSize, seed, framesPerSecond);
            play.ReachHome();
            play.Begin();
            Testing::RandomPlayer player(play, seed);
            int throws = 0;
            std::optional<std::string> fault;
            const auto watch = [&] {
                if (fault || !Managers::LevelManager::Instance->currentHero)
                    return;
                const Vec2 chest = LevelPlay::GetHero().chest->GetPosition();
                if (play.GetRoom().IsOutside(chest))
                    fault = fmt::format("the hero is out at {} after {} throws", Format(chest), throws);
                else if (play.GetRoom().IsOutside(LevelPlay::GetKunai()))
                    fault =
                        fmt::format("the kunai is out at {} after {} throws", Format(LevelPlay::GetKunai()), throws);
                else if (const auto seen = FindViewFault(Camera::Main()->GetView(), play.GetRoom()))
                    fault = fmt::format("{} after {} throws", *seen, throws);
            };
            for (; throws < RandomThrows && !fault; ++throws) {
                if (LevelPlay::IsOver()) {
                    if (!LevelPlay::GetHero().isDead)
                        break;
                    play.Retry();
                }
                player.Move(watch);
            }
            EXPECT_EQ(fault, std::nullopt);
        }
    }
}

/// Runs `test` in each shipped level on each screen, from the first moment of an attempt.
void ForEachLevelOnEachScreen(std::span<const Screen> screens, const std::function<void(LevelPlay&)>& test)
{
    for (const int level : Testing::ShippedLevels()) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(fmt::format("level {}, {}x{}, {}", level, screen.size.x, screen.size.y, screen.name));
            LevelPlay play(level, screen.size);
            play.ReachHome();
            play.Begin();
            test(play);
        }
    }
}

/// Looks at the start of `level` on `screen` twice: on the home screen after `wait`, where the level already runs, and
/// as the attempt begins.
void LookAtTheStart(int level, const Screen& screen, double wait, const std::function<void(const std::string&)>& look)
{
    LevelPlay play(level, screen.size);
    play.ReachHome();
    play.RunFor(wait);
    look("on the home screen");
    play.Begin();
    play.RunFor(Settle);
    look("as the attempt begins");
}

/// The same for each shipped level on each screen, a moment after the home screen shows.
void LookAtEachStart(std::span<const Screen> screens, const std::function<void(const std::string&)>& look)
{
    for (const int level : Testing::ShippedLevels()) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(fmt::format("level {}, {}x{}, {}", level, screen.size.x, screen.size.y, screen.name));
            LookAtTheStart(level, screen, Settle, look);
        }
    }
}

/// Wherever its confiner lets each camera go.
void ExpectNothingPastTheArt(const LevelPlay& play)
{
    const Vec2 pixels = Camera::Main()->GetPixelSize();
    const auto confiners = World::Get().GetScene().GetComponentsBelow<CameraConfiner>(Search::IncludeInactive);
    ASSERT_FALSE(confiners.empty());
    for (const Ref<CameraConfiner>& confiner : confiners) {
        const auto* camera = confiner->GetObject().GetComponent<FollowCamera>();
        const Vec2 size = Vec2{pixels.x / pixels.y, 1} * 2.0f * camera->size;
        // The view goes furthest at the corners of where the confiner lets it be.
        std::optional<Rect> reach;
        for (const Vec2 goal : {Vec2{-FarAway}, Vec2{FarAway}, Vec2{-FarAway, FarAway}, Vec2{FarAway, -FarAway}}) {
            const Rect view = Rect::Around(confiner->Confine(goal, size), size);
            reach = reach ? Union(*reach, view) : view;
            EXPECT_EQ(FindBareView(view, play.GetRoom()), std::nullopt) << confiner->GetObject().GetName();
        }
        EXPECT_EQ(FindShownOutside(*reach, play.GetRoom()), std::nullopt) << confiner->GetObject().GetName();
    }
}

TEST(ShippedLevels, TheCamerasShowNothingPastTheLevelsArt)
{
    ForEachLevelOnEachScreen(Shapes, ExpectNothingPastTheArt);
}

TEST(ShippedLevels, TheBannerNeverHidesTheHeroWhereHeStandsOrComesToRest)
{
    ForEachLevelOnEachScreen(Screens, [](LevelPlay& play) {
        ASSERT_TRUE(play.RunUntil([] { return LevelPlay::FindBanner().has_value(); }, 5)) << "no banner";
        const auto expectClear = [&](const std::string& when) {
            const Rect hero = LevelPlay::OnScreen(LevelPlay::GetHero().GetObject());
            const std::optional<Rect> banner = LevelPlay::FindBanner();
            ASSERT_TRUE(banner);
            EXPECT_GE(hero.min.y, banner->max.y)
                << when << ": his feet are at " << hero.min.y << " px and the banner's top at " << banner->max.y;
        };
        play.RunFor(Settle);
        expectClear("at the start");
        Testing::RandomPlayer player(play, 1);
        for (int throws = 0; throws < RestingThrows && !LevelPlay::IsOver(); ++throws) {
            player.Move({});
            if (!LevelPlay::IsPlaying())
                break;
            play.Teleport();
            play.RunFor(Settle);
            if (LevelPlay::IsPlaying())
                expectClear(fmt::format("at rest at {} after {} throws",
                                        Format(LevelPlay::GetHero().GetObject().GetPosition()), throws + 1));
        }
    });
}

/// Whoever the level puts in play, and every hazard of its room.
std::vector<Object*> FindCastAndHazards()
{
    std::vector<Object*> all = LevelPlay::FindCast();
    for (Object* hazard : LevelPlay::FindHazards()) {
        if (std::ranges::count(all, hazard) == 0)
            all.push_back(hazard);
    }
    return all;
}

/// Above the view is the climb, met on the way up; whoever stands lower, and every hazard over all it reaches, must
/// be whole in it.
void ExpectWholeAllAtTheHeightsShown(const std::string& when)
{
    const Rect view = Camera::Main()->GetView();
    for (Object* each : FindCastAndHazards()) {
        const std::optional<Rect> drawn = LevelPlay::FindReach(*each);
        if (!drawn || drawn->min.y >= view.max.y)
            continue;
        EXPECT_TRUE(drawn->min.x >= view.min.x - Slack && drawn->max.x <= view.max.x + Slack)
            << when << ": " << each->GetName() << " at " << Format(each->GetPosition())
            << " reaches from x = " << drawn->min.x << " to " << drawn->max.x << ", and the view shows " << view.min.x
            << " to " << view.max.x;
    }
}

TEST(ShippedLevels, AtTheStartTheViewShowsWholeAllWhoStandAtAHeightItShows)
{
    LookAtEachStart(Shapes, ExpectWholeAllAtTheHeightsShown);
}

/// The enemies walk while the home screen waits for Play: wherever they have got to, the view shows them whole.
TEST(ShippedLevels, NoWaitOnTheHomeScreenTakesAnyoneOutOfTheNarrowestViews)
{
    for (const int level : Testing::ShippedLevels()) {
        for (const Screen& screen : {Screen{"the narrowest 21:9", {720, 1687}}, Screen{"18:9", {540, 1080}},
                                     Screen{"just past 20:9", {540, 1207}}, Screen{"3:2", {720, 1080}}}) {
            for (const double wait : {Settle, 2.0, 5.0, 10.0, 15.0, 20.0}) {
                SCOPED_TRACE(fmt::format("level {}, {}x{}, {}, after {} s at home", level, screen.size.x, screen.size.y,
                                         screen.name, wait));
                LookAtTheStart(level, screen, wait, ExpectWholeAllAtTheHeightsShown);
            }
        }
    }
}

/// The parts of the screens that stay up at the start of a level, by name.
constexpr std::array HudParts{"Ribbon", "Shop", "Setting", "TapToStart", "EnemyStatus", "Coins", "Health"};

/// The HUD part that a drawn part of the screens belongs to, if any. A tutorial's hints count whole, the hand and its
/// path among them: they show the move out in the room, beside those it is about. Its video card is a screen of its
/// own, which the player closes before the attempt.
std::optional<std::string> FindHudPart(const Object& drawn)
{
    const Object* below = nullptr;
    for (const Object* part = &drawn; part; below = part, part = part->GetParent()) {
        if (std::ranges::count(HudParts, part->GetName()) > 0)
            return part->GetName();
        if (part->GetName() == "TutorialLayer" && below && below->GetName() != "Tutorial")
            return fmt::format("tutorial's {} ({})", below->GetName(), drawn.GetName());
    }
    return std::nullopt;
}

/// What the HUD draws over the level, in pixels, with the name of the part that draws each.
std::vector<std::pair<std::string, Rect>> FindHudPictures()
{
    const auto area = [](const Rect& rect) { return rect.GetSize().x * rect.GetSize().y; };
    std::vector<std::pair<const Object*, Rect>> frames;
    for (const Canvas* canvas : Canvas::All()) {
        for (const Ref<Graphic>& graphic : canvas->GetObject().GetComponentsBelow<Graphic>()) {
            // A bare graphic draws nothing of its own, and only tints those below it.
            const Graphic& drawn = *graphic;
            if (drawn.IsEnabled() && typeid(drawn) != typeid(Graphic))
                frames.emplace_back(&graphic->GetObject(), LevelPlay::FrameOnScreen(graphic->GetObject()));
        }
    }
    DrawList list;
    Canvas::DrawAll(list);
    std::vector<std::pair<std::string, Rect>> pictures;
    for (const DrawList::Flat& flat : list.GetFlats()) {
        // Faded out, it hides nothing.
        if (std::ranges::all_of(flat.quad, [](const DrawList::Vertex& corner) { return corner.color.a < Unseen; }))
            continue;
        Rect rect{flat.quad[0].position, flat.quad[0].position};
        for (const DrawList::Vertex& corner : flat.quad)
            rect = Union(rect, {corner.position, corner.position});
        // Drawn by the smallest part round it.
        const std::pair<const Object*, Rect>* owner = nullptr;
        for (const auto& frame : frames) {
            if (frame.second.Contains(rect.GetCenter()) && (!owner || area(frame.second) < area(owner->second)))
                owner = &frame;
        }
        if (const std::optional<std::string> part = owner ? FindHudPart(*owner->first) : std::nullopt)
            pictures.emplace_back(*part, rect);
    }
    return pictures;
}

/// Whoever of the cast the screens' pictures cover, and by what.
void ExpectNoneCovered(const std::string& when)
{
    const Vec2 screen = Device::Get().GetScreenSize();
    const auto pictures = FindHudPictures();
    for (Object* each : FindCastAndHazards()) {
        const std::optional<Rect> drawn = LevelPlay::FindDrawn(*each);
        if (!drawn)
            continue;
        const Rect body{glm::max(Camera::Main()->WorldToScreen(drawn->min), Vec2{0}),
                        glm::min(Camera::Main()->WorldToScreen(drawn->max), screen)};
        for (const auto& [part, picture] : pictures) {
            const Vec2 covered = glm::min(body.max, picture.max) - glm::max(body.min, picture.min);
            EXPECT_FALSE(covered.x > CoveredPixels && covered.y > CoveredPixels)
                << when << ": " << each->GetName() << " at " << Format(each->GetPosition()) << ", drawn over "
                << Format(drawn->min) << "-" << Format(drawn->max) << ", is under the " << part << " by " << covered.x
                << " by " << covered.y << " px";
        }
    }
}

TEST(ShippedLevels, NothingOnTheScreenCoversACharacterOrAHazardAtTheStart)
{
    LookAtEachStart(Shapes, ExpectNoneCovered);
}

TEST(ShippedLevels, TheControlsAtTheStartLieClearOfEachOther)
{
    // The room plays no part in it: one level of each kind, with and without the strip.
    for (const int level : {3, 6}) {
        for (const Screen& screen : Shapes) {
            SCOPED_TRACE(fmt::format("level {}, {}x{}, {}", level, screen.size.x, screen.size.y, screen.name));
            LevelPlay play(level, screen.size);
            play.ReachHome();
            for (const bool begun : {false, true}) {
                if (begun)
                    play.Begin();
                play.RunFor(Settle);
                const char* const when = begun ? "as the attempt begins" : "on the home screen";
                const auto pictures = FindHudPictures();
                for (const auto& [part, picture] : pictures) {
                    for (const auto& [other, its] : pictures) {
                        const Vec2 covered = glm::min(its.max, picture.max) - glm::max(its.min, picture.min);
                        EXPECT_FALSE(part < other && covered.x > CoveredPixels && covered.y > CoveredPixels)
                            << when << ": the " << part << " and the " << other << " overlap by " << covered.x << " by "
                            << covered.y << " px";
                    }
                }
            }
        }
    }
}

TEST(ShippedLevels, WhileTheCameraFollowsTheKunaiUpTheLowControlsGiveWayToTheHero)
{
    constexpr double Fading = 0.25; ///< Seconds of real time that a control may still show over him as it goes.
    int passes = 0;                 ///< Times that he came under a control.
    ForEachLevelOnEachScreen(Screens, [&](LevelPlay& play) {
        play.RunFor(Settle);
        std::map<std::string, double> over;
        const auto watch = [&] {
            if (LevelPlay::IsOver())
                return;
            const Rect drawn = *LevelPlay::FindDrawn(LevelPlay::GetHero().GetObject());
            const Rect body{Camera::Main()->WorldToScreen(drawn.min), Camera::Main()->WorldToScreen(drawn.max)};
            std::map<std::string, double> now;
            for (const auto& [part, picture] : FindHudPictures()) {
                const Vec2 covered = glm::min(body.max, picture.max) - glm::max(body.min, picture.min);
                if (covered.x > CoveredPixels && covered.y > CoveredPixels)
                    now[part] = (over.contains(part) ? over.at(part) : 0) + Clock::Get().GetRealDeltaTime();
            }
            for (const auto& [part, seconds] : now) {
                const double before = over.contains(part) ? over.at(part) : 0;
                EXPECT_FALSE(seconds > Fading && before <= Fading)
                    << "the " << part << " lies over the hero, whose feet are at " << body.min.y
                    << " px, with the kunai at " << Format(LevelPlay::GetKunai());
                passes += over.contains(part) ? 0 : 1;
            }
            over = now;
        };
        Testing::RandomPlayer player(play, 1);
        for (int throws = 0; throws < RestingThrows && LevelPlay::IsPlaying(); ++throws)
            player.Move(watch);
    });
    EXPECT_GT(passes, 0) << "no climb took the hero under the controls";
}

/// The way that the tutorial's dotted path points, in the world as on the screen.
Vec2 FindHandsWay()
{
    // Its picture runs from the dot under the finger to the arrowhead, level before it is turned.
    constexpr Vec2 Way{1, 0};
    Object* hand = World::Get().GetScene().FindBelow("Hand");
    const UiFrame trail = UiFrame::Of(*hand->FindBelow("Trail"));
    return Normalized(Vec2{trail.pose.rotation * Vec3{Way, 0}});
}

/// The second lesson's words are "BOUNCE IT OFF THE WALLS": a player must see a wall on either side to bounce off.
void ExpectBothWallsInView(const Managers::RoomWalls& room)
{
    constexpr float Showing = 0.1f; ///< Of a wall, so that it reads as one.
    const Rect view = Camera::Main()->GetView();
    const Vec2 middle = view.GetCenter();
    float left = -std::numeric_limits<float>::infinity();
    float right = std::numeric_limits<float>::infinity();
    for (const Managers::RoomWalls::Wall& wall : room.GetWalls()) {
        // A side wall stands beside the middle of the view, from below it to above it.
        if (wall.box.min.y > middle.y || wall.box.max.y < middle.y)
            continue;
        if (wall.box.max.x < middle.x)
            left = std::max(left, wall.box.max.x);
        else if (wall.box.min.x > middle.x)
            right = std::min(right, wall.box.min.x);
    }
    EXPECT_GE(left, view.min.x + Showing) << "the left wall's face at " << left << ", the view from " << view.min.x;
    EXPECT_LE(right, view.max.x - Showing) << "the right wall's face at " << right << ", the view to " << view.max.x;
}

TEST(ShippedLevels, TheTutorialsHandShowsAThrowThatWorksOverNoBlockOfTheRoomAndWhatFollowsCoversNoOne)
{
    // What a throw along the path does: the first tutorial's takes the enemy, the second's goes up the gap.
    const std::array<std::pair<int, std::function<bool()>>, 2> lessons{{
        {1, [] { return Managers::LevelManager::Instance->currentEnemies.front()->isDead; }},
        {2, [] { return World::Get().GetScene().FindBelow("Tap")->IsActive(); }},
    }};
    for (const auto& [level, works] : lessons) {
        for (const Screen& screen : Shapes) {
            SCOPED_TRACE(fmt::format("level {}, {}x{}, {}", level, screen.size.x, screen.size.y, screen.name));
            LevelPlay play(level, screen.size);
            play.ReachHome();
            play.Begin();
            play.RunFor(Settle);
            ASSERT_TRUE(World::Get().GetScene().FindBelow("Hand")->IsActive());
            for (const auto& [part, picture] : FindHudPictures()) {
                // Its words lie low over the floor, as the HUD does.
                if (part != "tutorial's Hand (Finger)" && part != "tutorial's Hand (Trail)")
                    continue;
                for (const Managers::RoomWalls::Wall& wall : play.GetRoom().GetWalls()) {
                    const Rect block{Camera::Main()->WorldToScreen(wall.box.min),
                                     Camera::Main()->WorldToScreen(wall.box.max)};
                    const Vec2 covered = glm::min(block.max, picture.max) - glm::max(block.min, picture.min);
                    EXPECT_FALSE(covered.x > CoveredPixels && covered.y > CoveredPixels)
                        << "the " << part << " lies over " << wall.object->GetName() << " by " << covered.x << " by "
                        << covered.y << " px";
                }
            }
            if (level == 2)
                ExpectBothWallsInView(play.GetRoom());
            const Vec2 way = FindHandsWay();
            play.Throw(way);
            EXPECT_TRUE(play.RunUntil(works, 3)) << "after a throw along " << Format(way);
            // Time all but stops for the tap, with the camera on the kunai.
            for (const double wait : {0.0, 0.3}) {
                play.RunFor(wait);
                if (LevelPlay::IsPlaying())
                    ExpectNoneCovered(fmt::format("{} s after the throw's first hint", wait));
            }
        }
    }
}

/// Screens from 4:3 to 21:9 by steps of 0.02 in height over width, each at widths from a small phone's to a large
/// tablet's, and the screens just either side of each edge of a class that the cameras are fitted to.
std::vector<Screen> SweepShapes()
{
    constexpr std::array Widths{360, 540, 720, 1080, 1440};
    constexpr double Widest = 4.0 / 3;
    constexpr double Narrowest = 7.0 / 3;
    constexpr double Step = 0.02;
    constexpr double Beyond = 0.02; ///< Of height over width, past both ends, for the edges of their classes.
    std::vector<Screen> shapes;
    for (const int width : Widths) {
        for (long step = 0; step <= std::lround((Narrowest - Widest) / Step); ++step)
            shapes.push_back({"swept", {width, int(std::lround(width * (Widest + double(step) * Step)))}});
        const auto classOf = [&](int height) { return Utils::Util::GetScreenAspectRatio({width, height}); };
        const int lowest = int(width * (Widest - Beyond));
        for (int height = lowest + 1; height <= int(width * (Narrowest + Beyond)); ++height) {
            if (classOf(height) != classOf(height - 1)) {
                shapes.push_back({"edge of a class", {width, height - 1}});
                shapes.push_back({"edge of a class", {width, height}});
            }
        }
    }
    return shapes;
}

/// Every rule of the start of a level over many more shapes than the tests above, one level to a test, so that they
/// run side by side: every 37th shape of the sweep, and all of them with BLINKBLADE_LONG_LEVEL_TESTS.
class ShapeSweep : public testing::TestWithParam<int> {};

TEST_P(ShapeSweep, AtTheStartEveryShapeShowsTheRoomWholeAndUncovered)
{
    constexpr std::size_t Stride = 37;
    const std::vector<Screen> all = SweepShapes();
    const std::size_t stride = std::getenv("BLINKBLADE_LONG_LEVEL_TESTS") ? 1 : Stride;
    for (std::size_t index = GetParam() % stride; index < all.size(); index += stride) {
        const Screen& screen = all[index];
        SCOPED_TRACE(fmt::format("level {}, {}x{}, {}", GetParam(), screen.size.x, screen.size.y, screen.name));
        LevelPlay play(GetParam(), screen.size);
        play.ReachHome();
        play.RunFor(Settle);
        ExpectWholeAllAtTheHeightsShown("on the home screen");
        ExpectNoneCovered("on the home screen");
        play.Begin();
        ExpectNothingPastTheArt(play);
        play.RunFor(Settle);
        ExpectWholeAllAtTheHeightsShown("as the attempt begins");
        ExpectNoneCovered("as the attempt begins");
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShapeSweep, testing::ValuesIn(Testing::ShippedLevels()));

} // namespace
