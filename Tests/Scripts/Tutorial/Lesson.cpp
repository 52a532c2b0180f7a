/*
 * Runs the real game headless for the tutorial tests. The constructor fills a temporary content
 * folder, saves at the wanted level and steps frames until the home screen offers to play. From
 * then on waits advance one frame at a time and end on a condition or on a span of game time,
 * while lookups go through the managers' static instances.
 */
#include "Tests/Scripts/Tutorial/Lesson.h"

#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/World.h"
#include "Scripts/AimController.h"
#include "Scripts/Managers/LevelManager.h"
#include "Tools/Driver/Bot.h"

#include <algorithm>

using namespace Engine;
namespace fs = std::filesystem;

namespace TutorialTests {
namespace {

/// The shipped content, but for the videos.
void MakeContent(const fs::path& folder, Videos videos)
{
    const fs::path shipped = App::Settings::Defaults().runtime.contentFolder;
    // The video folder is made for real, since writing through a link would change the shipped
    // files.
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "Video")
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    }
    if (videos == Videos::Missing)
        return;
    fs::create_directory(folder / "Video");
    for (const char* name : {"Video1.ogv", "Video2.ogv"}) {
        const std::string bytes = ReadFile(shipped / "Video" / name);
        switch (videos) {
        case Videos::Shipped: ReplaceFile(folder / "Video" / name, bytes); break;
        case Videos::NotVideo: ReplaceFile(folder / "Video" / name, "OggS, but only in name\n"); break;
        // The headers alone, without a picture after them.
        case Videos::Cut: ReplaceFile(folder / "Video" / name, bytes.substr(0, 3000)); break;
        case Videos::Missing: break;
        }
    }
}

} // namespace

Lesson::Lesson(int level, Videos videos, int framesPerSecond, PixelSize screen) : _headless(screen)
{
    // Folder and save are written before the game is made, so both are there from its first frame.
    MakeContent(_content.GetPath(), videos);
    RuntimeSettings settings = _headless.Settings();
    settings.contentFolder = _content.GetPath();
    Driver::Playtest::SaveAtLevel(_headless.DataFolder(), level);
    _game.emplace(settings, framesPerSecond, false);
    if (!RunUntil([] { return CanPress("Home/Play"); }, 30))
        throw std::runtime_error("The home screen never offered to play");
}

void Lesson::RunFor(float seconds)
{
    const double end = Clock::Get().GetGameTime() + seconds;
    while (Clock::Get().GetGameTime() < end)
        _game->RunFrames(1);
}

bool Lesson::RunUntil(const std::function<bool()>& done, float seconds)
{
    const double end = Clock::Get().GetGameTime() + seconds;
    // The condition is asked before the clock, so one that already holds costs no frame, and one
    // met by the last frame still counts.
    while (!done()) {
        if (Clock::Get().GetGameTime() >= end)
            return false;
        _game->RunFrames(1);
    }
    return true;
}

bool Lesson::CanPress(std::string_view control)
{
    return std::ranges::count(Driver::Playtest::FindControls(), control, &Driver::Control::name) > 0;
}

bool Lesson::Tap(std::string_view control)
{
    return RunUntil([&] { return CanPress(control); }, 10) && _game->Tap(control);
}

Object& Lesson::Find(std::string_view name)
{
    // The level's own object wins over one of the same name elsewhere. A current level is needed
    // even for a name outside it.
    Object* found = Managers::LevelManager::Instance->currentLevel->GetObject().FindBelow(name);
    if (!found)
        found = World::Get().GetRoot().FindBelow(name);
    if (!found)
        throw std::runtime_error(fmt::format("The level has no {}", name));
    return *found;
}

VideoPlayer* Lesson::Player(Video video)
{
    return Managers::VideoManager::Instance().GetVideoPlayer(video);
}

bool Lesson::CanAim()
{
    return AimController::Instance->active;
}

void Lesson::Throw(const Vec2& direction)
{
    // A function, not a point: the chest is read at each call, so the aim follows a moving hero.
    const auto target = [direction] {
        return Vec2{Managers::LevelManager::Instance->currentHero->chest->GetPosition()} + direction;
    };
    Driver::Bot(*_game).ThrowAt(target);
}

void Lesson::Teleport()
{
    // On a 500x1170 screen this is (250, 468).
    _game->Press(Vec2{Device::Get().GetScreenSize()} * Vec2{0.5f, 0.4f});
    _game->Release();
}

void Lesson::LoseAndRetry()
{
    // Each tap waits up to 10 s for its control. Retry leads to the home screen, hence the second
    // one.
    Managers::LevelManager::Instance->currentHero->SetDead();
    Tap("Lose/Retry");
    Tap("Home/Play");
}

} // namespace TutorialTests
