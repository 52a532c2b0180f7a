#pragma once

#include "App/Settings.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SaveStore.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Media/AudioOutput.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Scene/World.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/SaveLoad.h"
#include "Tests/Support/Clocked.h"
#include "Tools/Driver/Playtest.h"

#include <gtest/gtest.h>

#include <mutex>

namespace Testing {

/// Counts what would be heard instead of playing it.
class CountingAudio final : public Engine::AudioOutput {
public:
    Engine::Voice Play(const Engine::AudioClip&, float, Engine::Playback playback) override
    {
        ++(playback == Engine::Playback::Music ? music : effects);
        return ++_voices;
    }
    void SetPaused(Engine::Voice, bool paused) override { ++(paused ? pauses : resumes); }

    int effects = 0;
    int music = 0; ///< Starts of the music, from its beginning.
    int pauses = 0;
    int resumes = 0;

private:
    Engine::Voice _voices = 0;
};

/// A phone that nobody holds: it counts the vibrations asked of it.
class CountingDevice final : public Engine::Device {
public:
    CountingDevice() : Device({540, 1170}) {}
    void Vibrate(Engine::HapticPreset) override { ++vibrations; }

    int vibrations = 0;
};

/// The real game from its loading scene, on a fixed clock, with its log and its sound kept for the test to read.
class Stage : public ::testing::Test {
protected:
    static constexpr int FramesPerSecond = 60;

    Stage()
    {
        Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view line) {
            const std::scoped_lock lock(_logMutex);
            _log.push_back({level, std::string(line)});
        });
    }
    ~Stage() override
    {
        _game.reset();
        Engine::Log::Redirect({});
    }

    /// Enters "Main" from a save at `level`, changed by `edit`, and waits until that level is set up.
    void Start(int level = 1, const std::function<void(GameData&)>& edit = {})
    {
        _game.reset();
        GameData save;
        save.CurrentLevelId = level;
        if (edit)
            edit(save);
        Engine::SaveStore(_data.GetPath()).Save(Managers::SaveLoad::GameDataKey, save.AsRecord());

        Engine::RuntimeSettings settings = App::Settings::Defaults().runtime;
        settings.dataFolder = _data.GetPath();
        settings.seed = 1;
        _game.emplace(settings, FramesPerSecond, false);
        ASSERT_TRUE(RunUntil([] { return Managers::GameManager::Instance && Levels().levelLoaded; }, 1200));
        RunFrames(2);
    }

    void RunFrames(int count) { _game->RunFrames(count); }
    bool RunUntil(const std::function<bool()>& condition, int most = 600)
    {
        return Testing::RunUntil(*_game, condition, most);
    }
    void RunFor(double seconds) { Testing::RunFor(*_game, seconds); }

    Driver::Playtest& Game() { return *_game; }

    static Managers::GameManager& Flow() { return *Managers::GameManager::Instance; }
    static Managers::LevelManager& Levels() { return *Managers::LevelManager::Instance; }
    static int DeadEnemies() { return Managers::CharacterManager::Instance->DeadEnemiesCount; }

    template <class T>
    static Engine::Variable<T>& Shared(std::string_view name)
    {
        return Engine::AssetLibrary::Get().Load<Engine::Variable<T>>(fmt::format("Variables/{}", name));
    }
    template <class... Payload>
    static Engine::Event<Payload...>& GameEvent(std::string_view name)
    {
        return Engine::AssetLibrary::Get().Load<Engine::Event<Payload...>>(fmt::format("Events/{}", name));
    }

    /// Answers `name` for the rest of the run, after the scene's own listeners.
    template <class... Payload>
    void Listen(std::string_view name, std::type_identity_t<std::function<void(const Payload&...)>> action)
    {
        Engine::Object& probe = Engine::World::Get().GetScene().AddChild(std::make_unique<Engine::Object>("Probe"));
        auto listener = std::make_unique<Engine::Listener<Payload...>>();
        listener->event = &GameEvent<Payload...>(name);
        listener->responses.Add(probe, std::move(action));
        probe.AddComponent(std::move(listener));
    }

    static void KillEnemy(std::size_t index) { Levels().currentEnemies.at(index)->SetDead(); }
    static void KillHero() { Levels().currentHero->SetDead(); }

    /// Lines of the log so far that begin with `start`.
    int CountLog(std::string_view start, Engine::Log::Level level = Engine::Log::Level::Info)
    {
        const std::scoped_lock lock(_logMutex);
        return int(std::ranges::count_if(
            _log, [&](const auto& line) { return line.first == level && line.second.starts_with(start); }));
    }

    CountingAudio& Audio() { return _audio; }
    int Vibrations() const { return _device.vibrations; }

private:
    CountingDevice _device;
    CountingAudio _audio;
    Engine::TemporaryFolder _data;
    std::optional<Driver::Playtest> _game;
    std::mutex _logMutex;
    std::vector<std::pair<Engine::Log::Level, std::string>> _log;
};

} // namespace Testing
