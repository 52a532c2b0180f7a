/*
 * Turns a hand-made room into a playable level and plays it through screen touches. Room::ToLevel
 * writes the walls, the hero and the extra placements as YAML, MakeContent puts that text in place
 * of the first level in a temporary folder, and Arena::Start carries the game from the home screen
 * to the moment the hero can be played. After that, Throw and Teleport send touches, while RunFor
 * and RunUntil advance the game frame by frame against game time. The getters read the managers'
 * shared instances, so they answer for the level being played at that moment.
 */
#include "Tests/Support/Arena.h"

#include "App/Settings.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Input.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Tools/Driver/Bot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace Testing {
namespace {

constexpr std::string_view SpectatorName = "Spectator";

/// Whether YAML placements name an enemy's template: any character but the hero, or a boss.
bool PlacesAnEnemy(std::string_view placements)
{
    for (const std::string_view folder : {"Characters/", "Bosses/"}) {
        for (std::size_t at = placements.find(folder); at != std::string_view::npos;
             at = placements.find(folder, at + 1)) {
            if (!placements.substr(at).starts_with("Characters/Hero"))
                return true;
        }
    }
    return false;
}

/// Whether YAML placements name a boss's template, and so make a boss level: "Bosses/FatMan/BossFatMan" or
/// "Bosses/RaidenNinja/RaidenNinja", but not a part of one such as "Bosses/MafiaLaser/Beam".
bool PlacesABoss(std::string_view placements)
{
    constexpr std::string_view Bosses = "template: Bosses/";
    for (std::size_t at = placements.find(Bosses); at != std::string_view::npos; at = placements.find(Bosses, at + 1)) {
        // Runs on to the end of the text, which is why the file is matched by its start. For
        // "Bosses/FatMan/BossFatMan" the folder is FatMan and the file begins with BossFatMan, so
        // it is a boss.
        const std::string_view name = placements.substr(at + Bosses.size());
        const std::string_view folder = name.substr(0, name.find('/'));
        const std::string_view file = name.substr(folder.size() + 1);
        if (file.starts_with(folder) || file.starts_with(fmt::format("Boss{}", folder)))
            return true;
    }
    return false;
}

std::string Format(const Vec2& point)
{
    return fmt::format("[{}, {}]", point.x, point.y);
}

/// The shipped content, with the first level replaced by `level`.
void MakeContent(const std::filesystem::path& folder, const std::string& level)
{
    namespace fs = std::filesystem;
    const fs::path shipped = App::Settings::Defaults().runtime.contentFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        // Levels becomes a real folder of links to single files. Were it one link like the rest,
        // changing the first level in it would change the shipped folder.
        if (entry.path().filename() != "Levels") {
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
            continue;
        }
        fs::create_directory(folder / "Levels");
        for (const fs::directory_entry& file : fs::directory_iterator(entry.path()))
            fs::create_symlink(file.path(), folder / "Levels" / file.path().filename());
    }
    // Removing a link leaves its target alone, so the shipped level stays and the test's own takes
    // the name.
    fs::remove(folder / "Levels/Level1.yaml");
    ReplaceFile(folder / "Levels/Level1.yaml", level);
}

} // namespace

// The comparisons are strict, so a point on an edge is outside: (0, 0) on top of a floor that ends
// at y = 0 is not in it, but with a margin of -0.1 it is.
bool Box::Contains(const Vec2& point, float margin) const
{
    return glm::all(glm::greaterThan(point, from + margin)) && glm::all(glm::lessThan(point, to - margin));
}

bool Box::IsCrossed(const Vec2& start, const Vec2& end, float margin) const
{
    // Clips the segment against each pair of sides in turn.
    const Vec2 least = from + margin;
    const Vec2 most = to - margin;
    // The part of the segment still inside, as fractions of its length. From (-1, 1) to (3, 1)
    // through a box from (0, 0) to (2, 2), the x axis narrows it to 0.25 and 0.75, and the segment
    // crosses.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float run = end[axis] - start[axis];
        // Dividing by so small a run would be meaningless: the segment lies between these two
        // sides all the way or misses the box.
        if (std::abs(run) < 1e-7f) {
            if (start[axis] <= least[axis] || start[axis] >= most[axis])
                return false;
            continue;
        }
        float near = (least[axis] - start[axis]) / run;
        float far = (most[axis] - start[axis]) / run;
        // A segment heading towards smaller coordinates meets the upper side first.
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter < leave;
}

float Box::Overlap(const Box& other) const
{
    // An axis on which the boxes are apart gives a negative reach, which the maximum turns to 0.
    // The Dojo's floor and left wall share 4 along x and 0.5 along y, which gives 0.5.
    const Vec2 reach = glm::min(to, other.to) - glm::max(from, other.from);
    return std::max(0.0f, std::min(reach.x, reach.y));
}

Room Room::Dojo()
{
    Room room;
    // Inside() reads the first four by index, so they must stay in this order, with ledges after
    // them. They overlap at the corners, which leaves no gap there.
    room.walls = {
        {{-8, -4}, {8, 0}},          // floor
        {{-8, 14}, {8, 18}},         // ceiling
        {{-8, -0.5f}, {-4, 14.5f}},  // left wall
        {{4, -0.5f}, {8, 14.5f}},    // right wall
        {{-4.5f, 3}, {-0.5f, 3.5f}}, // a ledge from the left wall
        {{0.5f, 6.5f}, {2.5f, 7}},   // a ledge standing free
        {{1.5f, 11}, {4.5f, 14.5f}}, // a step down in the ceiling, by the right wall
    };
    room.hero = {-2, 0};
    return room;
}

Room Room::Hall()
{
    Room room;
    room.walls = {
        {{-11, -4}, {11, 0}},
        {{-11, 6}, {11, 10}},
        {{-11, -0.5f}, {-7, 6.5f}},
        {{7, -0.5f}, {11, 6.5f}},
    };
    room.hero = {-6.5f, 0};
    return room;
}

std::string Room::ToLevel() const
{
    const Box inside = Inside();
    // The Dojo's inside, from (-4, 0) to (4, 14), gives bounds of [-4.25, -2, 4.25, 15.2].
    std::string text = fmt::format("template: Levels/Base\nbounds: [{}, -2, {}, {}]\nstatic:\n", inside.from.x - 0.25f,
                                   inside.to.x + 0.25f, inside.to.y + 1.2f);
    for (const Box& wall : walls)
        text +=
            fmt::format("  - {{template: Blocks/Dojo/Wall, from: {}, to: {}}}\n", Format(wall.from), Format(wall.to));
    // This list must come last, since the extra placements are appended to it as further items.
    text += fmt::format("dynamic:\n  - {{template: Characters/Hero, at: {}}}\n", Format(hero));
    if (!PlacesAnEnemy(extra))
        text += fmt::format("  - {{name: {}, template: Characters/HarmLessEnemy, at: [{}, {}]}}\n", SpectatorName,
                            (inside.from.x + inside.to.x) / 2, inside.to.y - 1);
    if (PlacesABoss(extra))
        text = "components: [Level: {bossLevel: true}]\n" + text;
    return text + extra;
}

const Box* Room::FindWall(const Vec2& point, float margin) const
{
    const auto found = std::ranges::find_if(walls, [&](const Box& wall) { return wall.Contains(point, margin); });
    return found == walls.end() ? nullptr : &*found;
}

bool Room::IsCrossed(const Vec2& start, const Vec2& end, float margin) const
{
    return std::ranges::any_of(walls, [&](const Box& wall) { return wall.IsCrossed(start, end, margin); });
}

Box Room::Inside() const
{
    // The floor, the ceiling and the two side walls come first.
    return {{walls[2].to.x, walls[0].to.y}, {walls[3].from.x, walls[1].from.y}};
}

Arena::Arena(const Room& room, int framesPerSecond, std::uint64_t seed) : _framesPerSecond(framesPerSecond)
{
    MakeContent(_content.GetPath(), room.ToLevel());
    RuntimeSettings settings = _headless.Settings(seed);
    settings.contentFolder = _content.GetPath();
    Start(settings, framesPerSecond);
}

Arena::Arena(int level, int framesPerSecond, std::uint64_t seed, std::optional<int> skin)
    : _framesPerSecond(framesPerSecond)
{
    Driver::Playtest::SaveAtLevel(_headless.DataFolder(), level, skin);
    Start(_headless.Settings(seed), framesPerSecond);
}

void Arena::Start(const RuntimeSettings& settings, int framesPerSecond)
{
    // Built only now, since the content or the save must exist first. As the last member it is
    // also destroyed before the folders it runs on.
    _game.emplace(settings, framesPerSecond, false);
    const auto canStart = [] {
        return std::ranges::count(Driver::Playtest::FindControls(), "Home/Play", &Driver::Control::name) > 0;
    };
    if (RunUntil(canStart, 30) < 0)
        throw std::runtime_error("The home screen never offered to play");
    _game->Tap("Home/Play");
    Driver::Bot::CloseTutorialCard(*_game);
    if (RunUntil(Driver::Bot::CanPlay, 5) < 0)
        throw std::runtime_error("The attempt never began");
    const Managers::LevelManager& levels = *Managers::LevelManager::Instance;
    for (const Managers::DynamicObjects* content :
         {levels.currentLevel->dynamicObjects.Get(), levels.currentDynamicObjects.Get()}) {
        if (Object* spectator = content->GetObject().FindChild(SpectatorName))
            spectator->SetActive(false);
    }
}

Characters::Hero& Arena::GetHero() const
{
    return *Managers::LevelManager::Instance->currentHero;
}

Component& Arena::GetKunai() const
{
    return Managers::WeaponManager::Instance->GetCurrentHeroWeapon();
}

RigidBody& Arena::GetKunaiBody() const
{
    return *GetKunai().GetObject().GetComponent<RigidBody>();
}

Vec2 Arena::GetKunaiPosition() const
{
    return GetKunai().GetObject().GetPosition();
}

Vec2 Arena::GetChest() const
{
    return GetHero().chest->GetPosition();
}

void Arena::Throw(const Vec2& direction)
{
    // Lets an earlier throw finish, for at most a second of game time; the outcome is not checked.
    RunUntil([this] { return !GetHero().IsShooting(); }, 1);

    const Driver::AimGesture gesture = Driver::AimGesture::For(Camera::Main()->WorldToScreen(GetChest()));
    const Vec2 finger = gesture.DragTo(direction);
    _game->Press(gesture.touch);
    // The aim line follows the finger a frame late.
    _game->Move(finger);
    _game->Move(finger);
    _game->Release();
    const auto& kunai = Managers::WeaponManager::Instance->GetCurrentHeroWeapon();
    RunUntil([&] { return !kunai.isGrabbed; }, 1);
}

void Arena::Teleport()
{
    const Vec2 screen = Device::Get().GetScreenSize();
    _game->Press(screen * Vec2{0.5f, 0.4f});
    _game->Release();
}

void Arena::RunFor(float seconds, const std::function<void()>& eachFrame)
{
    // The end is set in game time, so the number of frames depends on how fast the clock runs.
    // Zero seconds run no frame.
    const double end = Clock::Get().GetGameTime() + seconds;
    while (Clock::Get().GetGameTime() < end) {
        _game->RunFrames(1);
        if (eachFrame)
            eachFrame();
    }
}

int Arena::RunUntil(const std::function<bool()>& done, float seconds)
{
    const double end = Clock::Get().GetGameTime() + seconds;
    for (int frames = 0;; ++frames) {
        // Asked before the time is checked, so a condition that already holds gives 0 without
        // running a frame, and one that comes true in the last frame still counts.
        if (done())
            return frames;
        if (Clock::Get().GetGameTime() >= end)
            return -1;
        _game->RunFrames(1);
    }
}

} // namespace Testing
