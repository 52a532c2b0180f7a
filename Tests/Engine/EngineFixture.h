#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Tests/Support/Headless.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace EngineTests {

/// A component that notes its steps, "Lamp create", "Lamp start" and so on, in one journal that all probes share.
/// Content can give it references and wire calls to it.
class Probe final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Probe>& schema);
    static std::vector<std::string>& Journal();

    void Poke() { ++pokes; }
    void Add(int amount) { total += amount; }
    void Pair(const Engine::Ref<Probe>& other) { partner = other; }

    int number = 0;
    std::string label;
    Engine::Ref<Engine::Object> target;
    Engine::Ref<Probe> partner;

    int pokes = 0;
    int total = 0;
    int updates = 0;
    std::string targetWhenCreated; ///< The name that `target` had in the creation step, or "none".

private:
    void Note(std::string_view step) const;

    void OnCreate() override;
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { ++updates; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// The log lines written while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        Engine::Log::Level level;
        std::string text;
    };

    const std::vector<Line>& GetLines() const { return _lines; }
    /// Whether a line of that level holds `part`.
    bool Has(Engine::Log::Level level, std::string_view part) const;

private:
    std::vector<Line> _lines;
};

/// A runtime over a small content folder of the test's own: a `Layers` table, and whatever files the test writes
/// before it starts the runtime. The world starts empty, and frames last 1/60 s unless said otherwise.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    /// On a phone's screen, unless told another.
    explicit EngineTest(Engine::PixelSize screen = Testing::Headless::PhoneSize);

    /// A content file; a YAML one is named without its extension.
    void Write(const std::string& name, std::string_view text) const;
    std::filesystem::path PathOf(const std::string& name) const;

    /// The content is read from here on, so write it all before.
    Engine::Runtime& Start();
    void RunFrames(int count, float seconds = FrameTime);
    /// Runs frames until `done` holds, and gives how many that took; gives up after `limit`.
    template <class Condition>
    int CountFramesUntil(Condition done, int limit = 10000)
    {
        int frames = 0;
        for (; !done() && frames < limit; ++frames)
            RunFrames(1);
        return frames;
    }

    /// An instance of a template, in the current scene.
    Engine::Object& Place(const std::string& templateName);
    Engine::Object& GetScene() const { return Engine::World::Get().GetScene(); }
    static std::vector<std::string>& Journal() { return Probe::Journal(); }

private:
    Testing::Headless _headless;
    Engine::TemporaryFolder _content;
    std::optional<Engine::Runtime> _runtime;
};

} // namespace EngineTests
