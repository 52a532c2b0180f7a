#pragma once

#include "App/Game.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/GameData.h"
#include "Scripts/Managers/SaveLoad.h"
#include "Tests/Support/Headless.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Startup {

inline constexpr float Frame = 1.0f / 60;

/// The lines that the log writes while it lives.
class LogLines {
public:
    LogLines()
    {
        Engine::Log::Redirect(
            [this](Engine::Log::Level level, std::string_view line) { _lines.emplace_back(level, line); });
    }
    ~LogLines() { Engine::Log::Redirect({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    int Count(std::string_view line) const
    {
        return int(std::ranges::count_if(_lines, [&](const auto& entry) { return entry.second == line; }));
    }
    int Count(Engine::Log::Level level) const
    {
        return int(std::ranges::count_if(_lines, [&](const auto& entry) { return entry.first == level; }));
    }
    /// Where the line was first written, or -1.
    int Find(std::string_view line) const
    {
        const auto found = std::ranges::find_if(_lines, [&](const auto& entry) { return entry.second == line; });
        return found == _lines.end() ? -1 : int(found - _lines.begin());
    }
    int Size() const { return int(_lines.size()); }

private:
    std::vector<std::pair<Engine::Log::Level, std::string>> _lines;
};

template <class T>
T& Asset(const std::string& name)
{
    return Engine::AssetLibrary::Get().Load<T>(name);
}

inline Engine::Variable<int>& Int(const std::string& name)
{
    return Asset<Engine::Variable<int>>("Variables/" + name);
}

inline Engine::Variable<bool>& Bool(const std::string& name)
{
    return Asset<Engine::Variable<bool>>("Variables/" + name);
}

inline std::vector<int>& UnlockedSkins()
{
    return Asset<Engine::IntCollection>("Variables/game_UnlockSkinIds").values;
}

/// Answers `event` from code, for the rest of the run.
template <class... Payload, class Action>
void Listen(Engine::Event<Payload...>& event, Action action)
{
    Engine::World& world = Engine::World::Get();
    Engine::Object& object = world.CreateObject("Test listener");
    world.KeepAcrossScenes(object);
    object.SetActive(false);
    auto& listener = object.AddComponent<Engine::Listener<Payload...>>();
    listener.event = &event;
    listener.responses.Add(listener, std::function<void(const Payload&...)>(std::move(action)));
    object.SetActive(true);
}

inline bool IsInMain()
{
    return Engine::World::Get().GetScene().GetName() == "Main";
}

/// Runs frames until "Main" is up, and gives how many it took; fails the test if it never comes.
inline int RunUntilMain(App::Game& game, float mostSeconds = 10)
{
    for (int frame = 1; frame <= int(mostSeconds / Frame); ++frame) {
        game.RunFrame(Frame);
        if (IsInMain())
            return frame;
    }
    ADD_FAILURE() << "The loading screen never made way for \"Main\"";
    return -1;
}

/// A record as an earlier run would have left it, in the game's own save and its spare.
inline void StoreRecord(const std::filesystem::path& folder, const GameData& data)
{
    GameData copy = data;
    Engine::SaveStore store(folder);
    ASSERT_TRUE(store.Save(Managers::SaveLoad::GameDataKey, copy.AsRecord()));
}

inline void WriteText(const std::filesystem::path& file, std::string_view text)
{
    std::ofstream(file) << text;
}

} // namespace Startup
