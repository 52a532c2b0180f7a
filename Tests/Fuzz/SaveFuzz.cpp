// A save file of any content: the game gets a good record or none, and a record it got saves and reads back the same.

#include "Engine/Core/SaveStore.h"
#include "Scripts/GameData.h"
#include "Tests/Fuzz/FuzzFolder.h"

namespace {

constexpr const char* Key = "gameData";

bool Same(GameData& one, GameData& other)
{
    return one.Coins == other.Coins && one.CurrentLevelId == other.CurrentLevelId && one.SkinId == other.SkinId &&
           one.UnlockSkins == other.UnlockSkins && one.MusicEnable == other.MusicEnable &&
           one.SoundEnable == other.SoundEnable && one.VibrateEnable == other.VibrateEnable && one.Rated == other.Rated;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Fuzz::DataFolder folder;
    folder.Reset("save.json", data, size);

    GameData loaded;
    {
        Engine::SaveStore saves(folder.GetPath());
        if (!saves.Load(Key, loaded.AsRecord()))
            return 0;
        if (loaded.CurrentLevelId < 1)
            Fuzz::Fail("a level below the first was loaded");
        if (!saves.Save(Key, loaded.AsRecord()))
            Fuzz::Fail("a loaded record could not be saved");
    }
    Engine::SaveStore saves(folder.GetPath());
    GameData again;
    if (!saves.Load(Key, again.AsRecord()) || !Same(loaded, again))
        Fuzz::Fail("a saved record read back otherwise");
    return 0;
}
