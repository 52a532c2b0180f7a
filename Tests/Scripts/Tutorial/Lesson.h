#pragma once

#include "Engine/Core/Files.h"
#include "Scripts/Panels/TutorialPanel.h"
#include "Tests/Support/Headless.h"
#include "Tools/Driver/Playtest.h"

#include <functional>
#include <optional>

namespace TutorialTests {

/// What the content's video folder holds.
enum class Videos { Shipped, Missing, NotVideo, Cut };

/// The real game over the shipped content, from a save at a tutorial level, on a fixed clock.
class Lesson {
public:
    explicit Lesson(int level, Videos videos = Videos::Shipped, int framesPerSecond = 60,
                    Engine::PixelSize screen = Testing::Headless::PhoneSize);

    Driver::Playtest& Game() { return *_game; }
    /// Game time, however the clock runs.
    void RunFor(float seconds);
    /// Gives false when it did not come true within `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    static bool CanPress(std::string_view control);
    /// Waits for the control, and presses it.
    bool Tap(std::string_view control);

    /// Of the level that is played, or else of the scene, switched on or not.
    static Engine::Object& Find(std::string_view name);
    static bool IsOn(std::string_view name) { return Find(name).IsActive(); }
    static Panels::TutorialPanel& Card() { return *Find("Tutorial").GetComponent<Panels::TutorialPanel>(); }
    static Engine::VideoPlayer* Player(Video video);
    static bool CanAim();
    void ResizeScreen(Engine::PixelSize size) { _headless.ResizeScreen(size); }

    /// Along `direction` from the hero's chest. Returns once the kunai has left the hand.
    void Throw(const Engine::Vec2& direction);
    void Teleport();
    /// The hero dies, and the lose screen's retry brings the level back to its start.
    void LoseAndRetry();

private:
    Testing::Headless _headless;
    Engine::TemporaryFolder _content;
    std::optional<Driver::Playtest> _game;
};

} // namespace TutorialTests
