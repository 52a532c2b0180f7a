#pragma once

#include "Engine/Core/SaveStore.h"
#include "Scripts/Constants.h"

/// The player's progress and settings. The defaults are those of a new game.
struct GameData {
    /// Its fields by name, for the save store to read or fill, all of them always. A number that the game never
    /// holds (coins below 0, a level or a skin id below 1) marks a damaged record.
    Engine::SavedRecord AsRecord()
    {
        return {{"Coins", &Coins, 0},
                {"CurrentLevelId", &CurrentLevelId, 1},
                {"SkinId", &SkinId, 1},
                {"UnlockSkins", &UnlockSkins, 1},
                {"MusicEnable", &MusicEnable},
                {"SoundEnable", &SoundEnable},
                {"VibrateEnable", &VibrateEnable},
                {"Rated", &Rated}};
    }

    int Coins = Constants::DefaultCoins;
    int CurrentLevelId = 1; ///< Grows by one with each win, also past the last level that exists.
    int SkinId = 1;
    std::vector<int> UnlockSkins{1}; ///< In the order in which they were unlocked.
    bool MusicEnable = true;
    bool SoundEnable = true;
    bool VibrateEnable = true;
    bool Rated = false;
};
