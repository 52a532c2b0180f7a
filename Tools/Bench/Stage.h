#pragma once

#include "Engine/Graphics/FrameRenderer.h"
#include "Engine/Platform/GlSurface.h"
#include "Tests/Support/Arena.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Bench {

/// The phone's screen drawn offscreen by the game's own renderer, in software where there is no GPU.
class Screen {
public:
    Screen();

    /// Draws whatever world is running, and waits until it is really drawn.
    void Draw();
    const Engine::DrawCounts& GetCounts() const { return _renderer->GetCounts(); }
    /// The frame that was drawn last.
    Engine::Bitmap Read() const { return _renderer->ReadScreen(); }

private:
    std::unique_ptr<Engine::GlSurface> _surface;
    std::optional<Engine::FrameRenderer> _renderer;
};

/// The real cost of the frames of a game, in milliseconds: logic, and drawing too when there is a screen.
class FrameTimer {
public:
    FrameTimer(Driver::Playtest& game, Screen* screen) : _game(game), _screen(screen) {}

    void Run(int frames = 1);
    /// A press and a release on the middle of a control, a frame each. False when it cannot be pressed now.
    bool Tap(std::string_view control);
    /// Runs frames until `done` holds, at most `most` of them.
    bool RunUntil(const std::function<bool()>& done, int most);

    double TakeWorst() { return std::exchange(_worst, 0); }
    /// Of the logic alone.
    double TakeWorstLogic() { return std::exchange(_worstLogic, 0); }
    /// Of the last frame, the logic alone.
    double GetLastLogic() const { return _lastLogic; }
    const std::vector<double>& GetTimes() const { return _times; }

private:
    Driver::Playtest& _game;
    Screen* _screen;
    double _worst = 0;
    double _worstLogic = 0;
    double _lastLogic = 0;
    std::vector<double> _times;
};

/// The long hall with `dead + alive` harmless enemies spread along its floor, the hero at one end.
Testing::Room MakeCrowd(int count);
/// Kills the first `count` of the level's enemies as a kunai flying right would, limbs lost and all.
void Kill(int count);

/// The 99th percentile.
double FindSlowest(std::vector<double> times, double share = 0.99);

} // namespace Bench
