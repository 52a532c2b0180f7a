/*
 * Puts a game on a measured stage: a hall filled with enemies, an offscreen screen to draw it on,
 * and a timer that steps it frame by frame. Everything that advances the game here goes through
 * FrameTimer::Run, including taps and waits, so their frames land in the same list of times.
 * FindSlowest then reduces such a list to one figure.
 */
#include "Tools/Bench/Stage.h"

#include "Engine/Platform/Device.h"
#include "Engine/Platform/Input.h"
#include "Scripts/Managers/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace Bench {

Screen::Screen() : _surface(Engine::GlSurface::OpenOffscreen(Engine::Device::Get().GetScreenSize()))
{
    // Built only once the surface is open; as the later member it is also destroyed first.
    _renderer.emplace();
}

void Screen::Draw()
{
    _renderer->Render();
    _renderer->Finish();
}

void FrameTimer::Run(int frames)
{
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        _game.RunFrames(1);
        const std::chrono::duration<double, std::milli> logic = std::chrono::steady_clock::now() - start;
        _lastLogic = logic.count();
        _worstLogic = std::max(_worstLogic, _lastLogic);
        if (_screen)
            _screen->Draw();
        // Counted from the same start as the logic, so this is the whole frame, not the drawing
        // alone.
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        _times.push_back(spent.count());
        _worst = std::max(_worst, spent.count());
    }
}

bool FrameTimer::Tap(std::string_view control)
{
    const std::vector<Driver::Control> controls = Driver::Playtest::FindControls();
    const auto found = std::ranges::find(controls, control, &Driver::Control::name);
    if (found == controls.end())
        return false;
    Engine::Input::Get().PressPointer(found->position);
    // The pointer stays down for one whole frame, so that the game can see the press before the
    // release.
    Run();
    Engine::Input::Get().ReleasePointer();
    Run();
    return true;
}

bool FrameTimer::RunUntil(const std::function<bool()>& done, int most)
{
    for (int i = 0; i < most; ++i) {
        if (done())
            return true;
        Run();
    }
    // Asked once more, so that a condition met by the very last frame still counts.
    return done();
}

Testing::Room MakeCrowd(int count)
{
    Testing::Room room = Testing::Room::Hall();
    // One more, out at the far end, lives on so that the level is not won.
    constexpr float First = -5;
    constexpr float Last = 6.2f;
    // Runs to `count` inclusive for the extra enemy. A count of 3 gives x = -5, 0.6 and 6.2, then
    // 6.6; a count of 1 takes 0, which avoids dividing by zero.
    for (int i = 0; i <= count; ++i) {
        const float x = i == count ? 6.6f : count > 1 ? First + (Last - First) * float(i) / float(count - 1) : 0.0f;
        room.extra += fmt::format("  - {{template: Characters/HarmLessEnemy, at: [{}, 0], facing: left}}\n", x);
    }
    return room;
}

void Kill(int count)
{
    constexpr Engine::Vec3 FromTheLeft{-0.3f, 0, 0};
    const auto& enemies = Managers::LevelManager::Instance->currentEnemies;
    for (int i = 0; i < count && i < int(enemies.size()); ++i)
        enemies[std::size_t(i)]->SetDeadAndDismemberedBody(enemies[std::size_t(i)]->chest->GetPosition() + FromTheLeft);
}

double FindSlowest(std::vector<double> times, double share)
{
    if (times.empty())
        return 0;
    // Rounds down: of 200 times, 0.99 * 199 = 197.01 picks index 197. Only that rank is put in
    // place, in the function's own copy.
    const auto rank = std::size_t(share * double(times.size() - 1));
    std::ranges::nth_element(times, times.begin() + std::ptrdiff_t(rank));
    return times[rank];
}

} // namespace Bench
