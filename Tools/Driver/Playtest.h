#pragma once

#include "App/Game.h"
#include "Engine/Graphics/FrameRenderer.h"
#include "Engine/Platform/GlSurface.h"

#include <optional>

namespace Driver {

/// A control that a player could press now.
struct Control {
    std::string name; ///< "Screen/Control".
    Engine::Vec2 position;
};

/// Where a throw's gesture goes on the screen, in pixels: the first touch, far from the hero so that it is plain where
/// the middle of the aim's joystick will be, and that middle, from which a drag aims.
struct AimGesture {
    static constexpr float DragLength = 300; ///< Long enough that a pixel of rounding hardly turns the aim.

    Engine::Vec2 touch;
    Engine::Vec2 stick;

    /// For a hero whose chest is at that pixel.
    static AimGesture For(const Engine::Vec2& chest);
    /// Where the finger goes to aim along `direction`.
    Engine::Vec2 DragTo(const Engine::Vec2& direction, float length = DragLength) const
    {
        return stick + Engine::Normalized(direction) * length;
    }
};

/// The real game on a fixed clock and with no display, touched only as a player can touch it.
/// A `Device` and an `AudioOutput` must exist for as long as it does.
class Playtest {
public:
    /// The real cost of some frames, in milliseconds.
    struct Cost {
        int frames = 0;
        double total = 0;
        double worst = 0;
    };

    /// Makes the save in `dataFolder` say that the player is at `level`, and wears `skin` when given, unlocked.
    static void SaveAtLevel(const std::filesystem::path& dataFolder, int level, std::optional<int> skin = {});
    /// The numbers of the level files in `contentFolder`'s "Levels", "Level1" onward, in order.
    static std::vector<int> ListLevels(const std::filesystem::path& contentFolder);
    static std::vector<Control> FindControls();
    /// What a player presses to go on from wherever the game stands toward the next attempt: what covers the screen
    /// first, then the way on, whether the lose screen offers a revive or not. None when there is nothing to press.
    static std::optional<Control> FindWayOn();
    /// A full-screen advertisement covers the game, and only its close control can be pressed.
    static bool IsAdUp();

    static constexpr const char* AdClose = "Ad/Close";

    Playtest(const Engine::RuntimeSettings& settings, int framesPerSecond, bool drawsEveryFrame);

    void RunFrames(int count);
    /// Each of these is followed by one frame.
    void Press(const Engine::Vec2& pixel);
    void Move(const Engine::Vec2& pixel);
    void Release();
    /// False when there is no such control.
    bool Tap(std::string_view control);
    void NotifyPause(bool paused) { _game.NotifyPause(paused); }

    Engine::Bitmap TakeScreenshot();
    /// Of the frames since it was last taken.
    Cost TakeCost() { return std::exchange(_cost, {}); }

private:
    void Draw();

    App::Game _game;
    float _frameTime;
    bool _drawsEveryFrame;
    Cost _cost;
    std::unique_ptr<Engine::GlSurface> _surface;
    std::optional<Engine::FrameRenderer> _renderer;
};

} // namespace Driver
