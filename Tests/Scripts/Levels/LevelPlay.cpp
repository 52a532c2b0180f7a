/*
 * Plays a shipped level in the real game without a window, and measures where things are seen on
 * the way. A run goes through ReachHome, then Begin, then throws and teleports, with Retry after a
 * loss; a stage that is not reached throws an error listing the controls on offer. Waiting goes
 * through RunUntil, which also closes advertisements, so callers need not handle them. The Find
 * methods read the current level through the managers' instances, so they need a loaded level.
 * RandomPlayer makes its moves through the same Throw, RunFor and Teleport as a test would.
 */
#include "Tests/Scripts/Levels/LevelPlay.h"

#include "App/Settings.h"
#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/GroundShadow.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Layout.h"
#include "Scripts/Blocks/Bomb.h"
#include "Scripts/Blocks/BreakableBox.h"
#include "Scripts/Blocks/BreakableObjects.h"
#include "Scripts/Blocks/Laser.h"
#include "Scripts/Blocks/MovableBlock.h"
#include "Scripts/Blocks/RotatableBlock.h"
#include "Scripts/Blocks/SpikeTrap.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Services/Providers.h"
#include "Tools/Driver/Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Engine;

namespace Testing {
namespace {

constexpr int LongFormSeeds = 6;
constexpr double LongestHomeWait = 30; ///< Seconds for the loading screen and the advertisement that opens the game.

/// For a run that got stuck: what a player could press.
std::string ListControls()
{
    std::string list;
    for (const Driver::Control& control : Driver::Playtest::FindControls())
        list += " " + control.name;
    return list;
}

bool CanPress(std::string_view control)
{
    return std::ranges::count(Driver::Playtest::FindControls(), control, &Driver::Control::name) > 0;
}

/// Calls `add` with the corners of what a player sees of that object and its parts, in the world: its models, or its
/// pictures if it has none.
/// What the object draws, and with `Below::Too` what all below it draw as well.
enum class Below { Too, Not };

// Collects the points by having the object draw into a list of its own, so they follow its current
// pose rather than its colliders. The list's view is 1000 units across, centred on the object, to
// take in parts that lie far from it.
void ForEachDrawnPoint(Object& object, const std::function<void(const Vec2&)>& add, Below below = Below::Too)
{
    constexpr float Everywhere = 1000;
    const float tilt = Camera::Main()->GetTilt();
    DrawList list;
    list.Begin(Rect::Around(object.GetPosition(), Vec2{Everywhere}), 100, tilt);
    // Ground shadows are left out, as they would widen the outline beyond the object itself.
    const auto draw = [&](Drawable& drawable) {
        if (drawable.IsEnabled() && !dynamic_cast<const GroundShadow*>(&drawable))
            drawable.Draw(list);
    };
    if (below == Below::Too) {
        for (const Ref<Drawable>& drawable : object.GetComponentsBelow<Drawable>())
            draw(*drawable);
    } else {
        for (const auto& component : object.GetComponents()) {
            if (auto* drawable = dynamic_cast<Drawable*>(component.get()))
                draw(*drawable);
        }
    }
    // The pictures of something modelled are its effects, such as a boss's ring on the floor.
    if (list.GetMeshes().empty()) {
        for (const DrawList::Flat& flat : list.GetFlats()) {
            for (const DrawList::Vertex& corner : flat.quad)
                add(corner.position);
        }
    }
    for (const DrawList::Mesh& mesh : list.GetMeshes()) {
        const std::span<const Mat4> bones = list.GetBones(mesh);
        for (const Model::Vertex& vertex : mesh.model->GetVertices()) {
            // As the toon pass places it, outline and all: models are seen a little from above.
            const Vec4 world =
                bones[std::size_t(vertex.bone)] * Vec4{vertex.position + vertex.swell * mesh.outlineWidth, 1};
            // Height moves a point up the picture in proportion to the tilt: with a tilt of 0.5, a
            // vertex at y 3 and height 2 is seen at y 4.
            add({world.x, world.y + world.z * tilt});
        }
    }
}

/// That rectangle grown to take in the other too.
std::optional<Rect> Grow(const std::optional<Rect>& rect, const Rect& more)
{
    // With no rectangle yet, the result is the other one alone, so growing from nothing does not
    // pull in the origin.
    return rect ? Rect{glm::min(rect->min, more.min), glm::max(rect->max, more.max)} : more;
}

} // namespace

std::vector<int> ShippedLevels()
{
    return Driver::Playtest::ListLevels(App::Settings::Defaults().runtime.contentFolder);
}

std::vector<PlayerRun> PlayerRuns()
{
    // Only the variable's presence counts, not its value. Without it there is one run, seed 1 at
    // 60 frames a second; with it, six seeds at two frame rates make 12.
    if (!std::getenv("BLINKBLADE_LONG_LEVEL_TESTS"))
        return {{1, 60}};
    std::vector<PlayerRun> runs;
    for (std::uint64_t seed = 1; seed <= LongFormSeeds; ++seed) {
        for (const int framesPerSecond : {60, 30})
            runs.push_back({seed, framesPerSecond});
    }
    return runs;
}

LevelPlay::LevelPlay(int level, PixelSize screen, std::uint64_t seed, int framesPerSecond)
    : _headless(screen), _level(level), _framesPerSecond(framesPerSecond)
{
    // The ads and the save are put in place before the game is made, so that it starts with both.
    Services::Providers::UseAds(
        [] { return std::make_unique<Services::LocalAdNetwork>(Services::LocalAdNetwork::Mode::Ready); });
    Driver::Playtest::SaveAtLevel(_headless.DataFolder(), level);
    _game.emplace(_headless.Settings(seed), framesPerSecond, false);
}

LevelPlay::~LevelPlay()
{
    // The game goes first, while the ads it was given are still registered; the reset then keeps
    // them from reaching the next test.
    _game.reset();
    Services::Providers::Reset();
}

void LevelPlay::ReachHome()
{
    if (!RunUntil([] { return CanPress("Home/Play"); }, LongestHomeWait))
        throw std::runtime_error("The home screen never offered to play; on offer:" + ListControls());
    const Object& level = Managers::LevelManager::Instance->currentLevel->GetObject();
    // A level that fails to load is replaced by an earlier one, which would be tested under its name.
    if (level.GetName() != fmt::format("Level{}", _level))
        throw std::runtime_error(fmt::format("Level {} did not load: {} was played instead", _level, level.GetName()));
    // Filled only after the name check, so it never describes a level that was put in place of the
    // one asked for.
    _room.emplace(level);
}

void LevelPlay::Begin()
{
    // The result of the tap is not looked at: a tap that did nothing shows up as the error below,
    // after five seconds without play.
    _game->Tap("Home/Play");
    Driver::Bot::CloseTutorialCard(*_game);
    if (!RunUntil(IsPlaying, 5))
        throw std::runtime_error("The attempt never began; on offer:" + ListControls());
}

bool LevelPlay::IsPlaying()
{
    return Driver::Bot::CanPlay() && !IsOver();
}

bool LevelPlay::IsOver()
{
    // With no game manager yet, the attempt counts as not over.
    return Managers::GameManager::Instance && Managers::GameManager::Instance->finishLevel;
}

void LevelPlay::Retry()
{
    const auto offered = [] { return CanPress("Lose/Retry") || CanPress("Lose/NoThanks"); };
    if (!RunUntil(offered, 10))
        throw std::runtime_error("The lose screen never offered another go; on offer:" + ListControls());
    // Retry is preferred when both are on offer. CanPress is asked again here because the wait
    // accepts either button.
    _game->Tap(CanPress("Lose/Retry") ? "Lose/Retry" : "Lose/NoThanks");
    // The retry goes by way of the home screen.
    if (!RunUntil([] { return IsPlaying() || CanPress("Home/Play"); }, 10))
        throw std::runtime_error("The next attempt never began; on offer:" + ListControls());
    if (!IsPlaying())
        Begin();
    // Costs no frame when play has already begun, since RunUntil tests its condition first.
    if (!RunUntil(IsPlaying, 10))
        throw std::runtime_error("The next attempt never began; on offer:" + ListControls());
}

void LevelPlay::RunFor(double seconds, const std::function<void()>& eachFrame)
{
    const double end = Clock::Get().GetGameTime() + seconds;
    // The callback sits inside the condition, so it is called once before the first frame and
    // again when the end is reached. The extra second on the limit lets the condition, not the
    // time-out, end the run.
    RunUntil(
        [&] {
            if (eachFrame)
                eachFrame();
            return Clock::Get().GetGameTime() >= end;
        },
        seconds + 1);
}

bool LevelPlay::RunUntil(const std::function<bool()>& done, double seconds)
{
    // Game time stands still under a full-screen advertisement, so frames are counted too.
    const int most = int(std::ceil(seconds * _framesPerSecond)) + _framesPerSecond;
    // There are two limits, one in game time and one in frames. Five seconds at 60 frames a second
    // allow 300 + 60 = 360 passes, so an advertisement that never closes cannot hang the test.
    const double end = Clock::Get().GetGameTime() + seconds;
    for (int frame = 0; frame < most; ++frame) {
        if (done())
            return true;
        // The condition is tested before the deadline, so one that comes true on the last frame
        // still counts. The deadline is not applied while an advertisement is up.
        if (Clock::Get().GetGameTime() >= end && !Driver::Playtest::IsAdUp())
            return false;
        // Until the close button is offered, plain frames run to bring it on.
        if (Driver::Playtest::IsAdUp() && CanPress(Driver::Playtest::AdClose))
            _game->Tap(Driver::Playtest::AdClose);
        else
            _game->RunFrames(1);
    }
    return done();
}

void LevelPlay::Throw(const Vec2& direction, const std::function<void()>& eachFrame)
{
    const auto each = [&] {
        if (eachFrame)
            eachFrame();
    };
    // Lets an earlier shot finish before the new press. After a second it goes on regardless, as
    // the result is not used.
    RunUntil(
        [&] {
            each();
            return !GetHero().IsShooting();
        },
        1);
    // Worked out only after the wait above, because the hero, and with it the chest on the screen,
    // may have moved meanwhile.
    const Driver::AimGesture gesture =
        Driver::AimGesture::For(Camera::Main()->WorldToScreen(GetHero().chest->GetPosition()));
    const Vec2 finger = gesture.DragTo(direction);
    _game->Press(gesture.touch);
    each();
    // The aim line follows the finger a frame late.
    for (int frame = 0; frame < 2; ++frame) {
        _game->Move(finger);
        each();
    }
    _game->Release();
    each();
    const auto& kunai = Managers::WeaponManager::Instance->GetCurrentHeroWeapon();
    // Returns once the kunai has left the hand, not once it has landed. It also stops when the
    // attempt ends, since the kunai may then never leave.
    RunUntil(
        [&] {
            each();
            return !kunai.isGrabbed || !IsPlaying();
        },
        1);
}

void LevelPlay::Teleport(const std::function<void()>& eachFrame)
{
    const Vec2 screen = Device::Get().GetScreenSize();
    // Presses at half the width and 0.4 of the height: on a screen of 1000 by 2000, at 500, 800.
    _game->Press(screen * Vec2{0.5f, 0.4f});
    if (eachFrame)
        eachFrame();
    _game->Release();
    if (eachFrame)
        eachFrame();
}

Characters::Hero& LevelPlay::GetHero()
{
    return *Managers::LevelManager::Instance->currentHero;
}

Vec2 LevelPlay::GetKunai()
{
    return Managers::WeaponManager::Instance->GetCurrentHeroWeapon().GetObject().GetPosition();
}

// Joins the bounds of the enabled, solid colliders on the object's active parts; triggers are
// skipped because nothing is blocked by them. An object without such a collider gives a rectangle
// of no size at its position.
Rect LevelPlay::OnScreen(Object& object)
{
    std::optional<Rect> world;
    object.Visit(Search::SkipInactive, [&](const Object& part) {
        for (const auto& component : part.GetComponents()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (!collider || collider->IsTrigger() || !collider->IsEnabled())
                continue;
            const Bounds bounds = collider->GetBounds();
            world = world ? Rect{glm::min(world->min, Vec2{bounds.min}), glm::max(world->max, Vec2{bounds.max})}
                          : Rect{bounds.min, bounds.max};
        }
    });
    const Vec2 at = object.GetPosition();
    const Rect rect = world.value_or(Rect{at, at});
    return {Camera::Main()->WorldToScreen(rect.min), Camera::Main()->WorldToScreen(rect.max)};
}

// Takes only the direct, active children. The pointers own nothing, so they must not be kept past
// a retry or a level change.
std::vector<Object*> LevelPlay::FindCast()
{
    std::vector<Object*> cast;
    for (const auto& child : Managers::LevelManager::Instance->currentDynamicObjects->GetObject().GetChildren()) {
        if (child->IsActive())
            cast.push_back(child.get());
    }
    return cast;
}

std::optional<Rect> LevelPlay::FindDrawn(Object& object)
{
    std::optional<Rect> drawn;
    // Each point goes in as a rectangle of no size, so the first one starts the outline. An object
    // that draws nothing gives no rectangle.
    ForEachDrawnPoint(object, [&](const Vec2& point) { drawn = Grow(drawn, {point, point}); });
    return drawn;
}

std::vector<Object*> LevelPlay::FindHazards()
{
    std::vector<Object*> hazards;
    // The kind cannot be deduced from the argument, which is why the calls below name it through
    // operator().
    const auto add = [&]<typename Kind>(Object& below) {
        for (const Ref<Kind>& hazard : below.GetComponentsBelow<Kind>()) {
            // An object can hold several of these components, or be found under both roots, yet it
            // is listed once.
            if (std::ranges::count(hazards, &hazard->GetObject()) == 0)
                hazards.push_back(&hazard->GetObject());
        }
    };
    const Managers::LevelManager& levels = *Managers::LevelManager::Instance;
    for (Object* below : {&levels.currentLevel->GetObject(), &levels.currentDynamicObjects->GetObject()}) {
        add.operator()<Blocks::SpikeTrap>(*below);
        add.operator()<Blocks::Laser>(*below);
        add.operator()<Blocks::Bomb>(*below);
        add.operator()<Blocks::BreakableBox>(*below);
        add.operator()<Blocks::BreakableObjects>(*below);
        add.operator()<Blocks::MovableBlock>(*below);
        add.operator()<Blocks::RotatableBlock>(*below);
    }
    return hazards;
}

// Gives the area the object may cover over time, starting from what is drawn now and widening it
// by kind. Something that draws nothing has no reach.
std::optional<Rect> LevelPlay::FindReach(Object& object)
{
    std::optional<Rect> reach = FindDrawn(object);
    if (!reach)
        return reach;
    const Vec2 here = object.GetPosition();
    if (object.GetComponent<Blocks::RotatableBlock>()) {
        float radius = 0;
        // The farthest drawn point sets the radius, so the result holds at any angle: a point 3
        // units out gives a square 6 units wide around the position.
        ForEachDrawnPoint(object, [&](const Vec2& point) { radius = std::max(radius, glm::distance(point, here)); });
        return Rect::Around(here, Vec2{2 * radius});
    }
    if (object.GetComponent<Blocks::MovableBlock>()) {
        // The block itself rides its path, while whoever it carries may walk off it. The waypoints lie beside the
        // block, under the same parent.
        std::optional<Rect> own;
        ForEachDrawnPoint(
            object,
            [&](const Vec2& point) {
                own = Grow(own, {point, point});
            },
            Below::Not);
        // A block that draws nothing itself, only through what is below it, keeps the full
        // outline.
        if (own)
            reach = own;
        const Object* waypoints = object.GetParent() ? object.GetParent()->FindChild("Waypoints") : nullptr;
        const Rect drawn = *reach;
        for (std::size_t index = 0; waypoints && index < waypoints->GetChildren().size(); ++index) {
            // The outline is moved as if the block stood at the waypoint. A block at x 1 drawn
            // from 0 to 2, with a waypoint at x 4, is shifted by 3 to 3 through 5, and its reach
            // becomes 0 to 5, straight way between included.
            const Vec2 shift = Vec2{waypoints->GetChildren()[index]->GetPosition()} - here;
            reach = Grow(reach, {drawn.min + shift, drawn.max + shift});
        }
    }
    // A beam whose ends coincide has no direction, so there is nothing to normalize for its width.
    if (const auto* laser = object.GetComponent<Blocks::Laser>(); laser && laser->GetStart() != laser->GetEnd()) {
        // The beam is as wide as its line across it, and ends where it strikes.
        constexpr float HalfBeam = 0.09f;
        const Vec2 start = laser->GetStart();
        const Vec2 end = laser->GetEnd();
        // This is the beam's direction turned by a right angle. From (0, 0) to (2, 0) it is (0,
        // 2), cut to (0, 0.09), so the corners lie 0.09 to either side of the line.
        const Vec2 across = Normalized(Vec2{start.y - end.y, end.x - start.x}) * HalfBeam;
        for (const Vec2& corner : {start + across, start - across, end + across, end - across})
            reach = Grow(reach, {corner, corner});
    }
    return reach;
}

std::optional<Rect> LevelPlay::FindBanner()
{
    Object* ads = World::Get().GetRoot().FindBelow("HouseAds");
    // No house ads, no banner below them and an inactive banner all give the same empty answer.
    const Object* banner = ads ? ads->FindChild("Banner") : nullptr;
    if (!banner || !banner->IsActive())
        return std::nullopt;
    return FrameOnScreen(*banner);
}

Rect LevelPlay::FrameOnScreen(const Object& object)
{
    const UiFrame frame = UiFrame::Of(object);
    const Vec2 corner = frame.pose.ToWorld(Vec3{frame.rect.min, 0});
    const Vec2 opposite = frame.pose.ToWorld(Vec3{frame.rect.max, 0});
    // Sorting the corners keeps min below max even if the pose flips an axis.
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

void RandomPlayer::Move(const std::function<void()>& eachFrame)
{
    std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
    std::uniform_real_distribution<double> share(0, 1);
    // One angle is drawn and turned into a direction of length 1, so each way is equally likely.
    const float turn = angle(_random);
    _play.Throw({std::cos(turn), std::sin(turn)}, eachFrame);
    // Mid-flight, after the kunai has come to rest, or not at all: then the next press teleports first.
    const double wait = share(_random) * 1.5;
    // The wait is anywhere from 0 to 1.5 seconds.
    _play.RunFor(wait, eachFrame);
    // The share is drawn before play is checked, so the random sequence advances here even when
    // the attempt has ended. About half the moves go on to teleport, followed by a wait of 0.3 to
    // 1.3 seconds.
    if (share(_random) < 0.5 && LevelPlay::IsPlaying()) {
        _play.Teleport(eachFrame);
        _play.RunFor(0.3 + share(_random), eachFrame);
    }
}

} // namespace Testing
