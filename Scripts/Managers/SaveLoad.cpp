/*
 * Moves the game's progress and settings between one saved record and the shared variables that
 * other code reads and writes. Loading fills the record from the save store, copies it into the
 * variables and then raises an event. Saving goes the other way, rebuilding the record from the
 * variables before storing it under the same key.
 */
#include "Scripts/Managers/SaveLoad.h"

#include "Engine/Core/Log.h"

using namespace Engine;

namespace Managers {

void SaveLoad::Describe(Schema<SaveLoad>& schema)
{
    schema.Extends<SingletonBehaviour>();
    schema.Field("event_LoadData", &SaveLoad::event_LoadData).Required();
    schema.Field("var_IsFirstSession", &SaveLoad::var_IsFirstSession).Required();
    schema.Field("game_Coins", &SaveLoad::game_Coins).Required();
    schema.Field("game_CurrentLevelId", &SaveLoad::game_CurrentLevelId).Required();
    schema.Field("game_CurrentSkinId", &SaveLoad::game_CurrentSkinId).Required();
    schema.Field("game_UnlockSkinIds", &SaveLoad::game_UnlockSkinIds).Required();
    schema.Field("game_Rated", &SaveLoad::game_Rated).Required();
    schema.Field("setting_MusicEnable", &SaveLoad::setting_MusicEnable).Required();
    schema.Field("setting_SoundEnable", &SaveLoad::setting_SoundEnable).Required();
    schema.Field("setting_VibrateEnable", &SaveLoad::setting_VibrateEnable).Required();
    schema.Operation("Save", &SaveLoad::Save);
}

void SaveLoad::Save()
{
    // The whole record is replaced, so a member of GameData left out of this list would fall back
    // to its default at each save. The names must stay in the order in which GameData declares
    // them.
    _gameData = {.Coins = game_Coins.Get(),
                 .CurrentLevelId = game_CurrentLevelId.Get(),
                 .SkinId = game_CurrentSkinId.Get(),
                 .UnlockSkins = game_UnlockSkinIds->values,
                 .MusicEnable = setting_MusicEnable.Get(),
                 .SoundEnable = setting_SoundEnable.Get(),
                 .VibrateEnable = setting_VibrateEnable.Get(),
                 .Rated = game_Rated.Get()};
    if (SaveStore::Get().Save(GameDataKey, _gameData.AsRecord()))
        Log::Info("Save game data");
}

void SaveLoad::Load()
{
    // A load that returns false counts as a first session: the record as it then stands is stored
    // at once and also fills the variables below.
    const bool isFirstSession = !SaveStore::Get().Load(GameDataKey, _gameData.AsRecord());
    Log::Write(Log::Level::Info, isFirstSession ? "Init gameData" : "Load gameData");
    if (isFirstSession)
        SaveStore::Get().Save(GameDataKey, _gameData.AsRecord());

    var_IsFirstSession.Set(isFirstSession);
    game_Coins.Set(_gameData.Coins);
    game_CurrentLevelId.Set(_gameData.CurrentLevelId);
    game_CurrentSkinId.Set(_gameData.SkinId);
    game_UnlockSkinIds->values = _gameData.UnlockSkins;
    game_Rated.Set(_gameData.Rated);
    setting_MusicEnable.Set(_gameData.MusicEnable);
    setting_SoundEnable.Set(_gameData.SoundEnable);
    setting_VibrateEnable.Set(_gameData.VibrateEnable);
    // Raised last, so that listeners find every variable already set.
    event_LoadData->Raise();
}

} // namespace Managers
