#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Tests/Support/Headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <string>
#include <vector>

namespace Testing {

/// A bare engine on a fixed clock, for the services and the managers over them: no scene, no content of the game.
class ServiceRun : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    ServiceRun()
    {
        Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view line) {
            const std::scoped_lock lock(_logMutex);
            _log.push_back({level, std::string(line)});
        });
    }
    ~ServiceRun() override { Engine::Log::Redirect({}); }

    /// Made on first use, so that a test can choose its providers first.
    Engine::Runtime& Run()
    {
        if (!_runtime)
            _runtime = std::make_unique<Engine::Runtime>(_headless.Settings(), [](Engine::TypeRegistry&) {});
        return *_runtime;
    }
    /// Ends this run; the next `Run` starts another on the same data folder.
    void EndRun() { _runtime.reset(); }

    void RunFor(float seconds) { RunFrames(int(std::lround(seconds / Frame))); }
    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            Run().RunFrame(Frame);
    }
    double Now() { return (Run(), Engine::Clock::Get().GetRealTime()); }

    const std::filesystem::path& DataFolder() const { return _headless.DataFolder(); }
    Engine::RuntimeSettings Settings() const { return _headless.Settings(); }

    std::vector<std::string> LogLines(Engine::Log::Level level)
    {
        const std::scoped_lock lock(_logMutex);
        std::vector<std::string> lines;
        for (const auto& [at, line] : _log) {
            if (at == level)
                lines.push_back(line);
        }
        return lines;
    }
    std::string WholeLog()
    {
        const std::scoped_lock lock(_logMutex);
        std::string text;
        for (const auto& entry : _log)
            text += entry.second + '\n';
        return text;
    }

private:
    Headless _headless;
    std::mutex _logMutex;
    std::vector<std::pair<Engine::Log::Level, std::string>> _log;
    std::unique_ptr<Engine::Runtime> _runtime; ///< Last, so that it goes before the screen and the log it uses.
};

} // namespace Testing
