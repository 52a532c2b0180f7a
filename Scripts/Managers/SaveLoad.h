#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/GameData.h"
#include "Scripts/SingletonBehaviour.h"

namespace Managers {

/// Carries the saved record into the shared variables at start-up, and back to the disk when asked.
class SaveLoad final : public SingletonBehaviour<SaveLoad> {
public:
    static constexpr const char* GameDataKey = "gameData"; ///< Under which the save store keeps the record.

    static void Describe(Engine::Schema<SaveLoad>& schema);

    /// Stores the shared variables as they are now. The only way in which anything reaches the disk.
    void Save();

private:
    void OnStart() override { Load(); }
    void Load();

    Engine::GameEvent* event_LoadData = nullptr;
    Engine::BoolReference var_IsFirstSession;
    Engine::IntReference game_Coins;
    Engine::IntReference game_CurrentLevelId;
    Engine::IntReference game_CurrentSkinId;
    Engine::IntCollection* game_UnlockSkinIds = nullptr;
    Engine::BoolReference game_Rated;
    Engine::BoolReference setting_MusicEnable;
    Engine::BoolReference setting_SoundEnable;
    Engine::BoolReference setting_VibrateEnable;

    GameData _gameData;
};

} // namespace Managers
