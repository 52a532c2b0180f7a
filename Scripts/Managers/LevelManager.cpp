/*
 * Loads levels, keeps the current one, and clones its content for each attempt so that the
 * original stays unplayed. A level arrives either through SetUp, which replaces the current one
 * over some frames, or through SetUpTemporary, which builds the next one inactive until
 * ConvertTemporaryLevelToCurrentLevel swaps it in. Both ways end in SetUpCurrentLevelComponents.
 * The player's level number is mapped to a file number by GetLevelId, and the two can differ once
 * levels are drawn at random.
 */
#include "Scripts/Managers/LevelManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/Schema.h"
#include "Scripts/AimController.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/RoomCheck.h"
#include "Scripts/Managers/WeaponManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

using namespace Engine;
using Characters::Enemy;
using Characters::Hero;

namespace Managers {
namespace {

// GetLevelId redraws until it finds a level outside this memory, so the range it draws from must
// hold more levels than this.
constexpr std::size_t LevelsRemembered = 5;
constexpr float NewHeroBlendTime = 0.2f;

std::string NameLevel(int resourceId)
{
    return fmt::format("Levels/Level{}", resourceId);
}

const Template& LoadLevelTemplate(int resourceId)
{
    const std::string name = NameLevel(resourceId);
    const Template& level = AssetLibrary::Get().Load<Template>(name);
    // The template is built once, but its walls are checked at each load: a broken room is never played.
    CheckRoom(level.GetPrototype(), *AssetLibrary::Get().GetFiles().Find(name));
    return level;
}

/// The count decides what is played: a level file past it is never played, and a number in it without a file is
/// played as the level before, which nothing else would say until a player reached it.
void ReportUncountedLevels()
{
    constexpr std::string_view Prefix = "Level";
    constexpr std::string_view Suffix = ".yaml";
    const std::filesystem::path folder = AssetLibrary::Get().GetFiles().GetFolder() / "Levels";
    // One slot more than there are levels lets the number itself be the index; slot 0 is not used.
    std::vector<bool> found(std::size_t(Constants::TotalLevels) + 1);
    // A folder that cannot be opened gives an empty listing, so every number is then reported as
    // missing.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(Prefix) || !name.ends_with(Suffix))
            continue;
        // "Level12.yaml" has 12 characters, less 5 and 5, which leaves "12". The prefix and the
        // suffix cannot overlap, so the length never drops below zero.
        const std::string_view digits =
            std::string_view(name).substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Names with no digits or with something after them, such as "Level12b.yaml", are not
        // numbered levels and are passed over.
        if (error != std::errc{} || end != digits.data() + digits.size())
            continue;
        if (number >= 1 && number <= Constants::TotalLevels)
            found[std::size_t(number)] = true;
        else
            Log::Error("{}:1: expected a level numbered from 1 to {}, the count in TotalLevels of "
                       "Scripts/Constants.h; this one is never played",
                       entry.path().string(), Constants::TotalLevels);
    }
    for (int number = 1; number <= Constants::TotalLevels; ++number) {
        if (!found[std::size_t(number)])
            Log::Error("{}: expected a level for each number from 1 to {}, the count in TotalLevels of "
                       "Scripts/Constants.h; this one is missing",
                       (folder / fmt::format("{}{}{}", Prefix, number, Suffix)).string(), Constants::TotalLevels);
    }
}

} // namespace

void LevelManager::Describe(Schema<LevelManager>& schema)
{
    schema.Field("levelTexts", &LevelManager::levelTexts);
    schema.Field("game_CurrentLevelId", &LevelManager::game_CurrentLevelId).Required();
    schema.Field("var_ResourceLevelId", &LevelManager::var_ResourceLevelId).Required();
}

void LevelManager::SetUp(int level)
{
    if (currentLevel)
        currentLevel->GetObject().Destroy();
    StartRoutine(LoadLevel(level));
}

void LevelManager::ReadAhead(int level) const
{
    // Beyond this point the level is drawn at random when it is chosen. A draw made here would be
    // a different one and would read the wrong file.
    if (level > Constants::LevelStartRandomLevels)
        return;
    try {
        AssetLibrary::Get().Find(NameLevel(GetLevelId(level)));
    } catch (const ContentError&) {
        // Said when the level loads, which plays another in its place.
    }
}

void LevelManager::SetUpTemporary()
{
    StartRoutine(LoadTemporaryLevel());
}

void LevelManager::ConvertTemporaryLevelToCurrentLevel()
{
    // Does nothing until the prepared level is complete, and a second call finds the flag cleared.
    if (!std::exchange(_loadTemporaryLevel, false))
        return;
    if (currentLevel)
        currentLevel->GetObject().Destroy();
    // The reference is emptied as the level is handed over, so it never points at the level being
    // played.
    SetUpCurrentLevelComponents(*std::exchange(_temporaryLevel, {}));
    currentLevel->GetObject().SetActive(true);
    levelLoaded = true;
}

void LevelManager::Retry()
{
    // Only the played clone goes. The level and its original content remain, and the next clone is
    // made from them.
    currentDynamicObjects->GetObject().Destroy();
    CloneContent();
    SetupCharacters();
}

void LevelManager::Revive()
{
    const Hero* original = currentLevel->dynamicObjects->GetObject().GetComponentBelow<Hero>();
    if (!original)
        return;
    currentHero->GetObject().Destroy();
    // Only the hero is replaced; enemies stay as the lost attempt left them. The new hero is
    // placed within the played content, so a later retry removes it too.
    currentHero = Clone(original->GetObject(), currentDynamicObjects->GetObject()).GetComponent<Hero>();
    currentHero->SetWeapon(WeaponManager::Instance->GetCurrentHeroWeapon());
    GameManager::Instance->ResetFlags();
    TurnToNewHero();
}

// The aim and the hero's view have to be given the new hero, since the one they followed has been
// destroyed.
void LevelManager::TurnToNewHero() const
{
    AimController::Instance->SetHero(*currentHero);
    CameraManager::Instance->SetHeroCmCameras(*currentHero);
    CameraManager::Instance->EnableHeroCmCamera(NewHeroBlendTime);
}

int LevelManager::GetLevelId(int levelId) const
{
    if (levelId <= Constants::LevelStartRandomLevels)
        return levelId;
    while (true) {
        // The last boss is fought only once.
        const int drawn = Random::Get().Range(Constants::MinLevelPlayable, Constants::TotalLevels - 1);
        // A level among the last few played is drawn again, so repeats are kept apart.
        if (std::ranges::count(_levelsPlayed, drawn) == 0)
            return drawn;
    }
}

void LevelManager::StartCountPlayedTime()
{
    _timer = Clock::Get().GetRealTime();
    _playedTime.reset();
}

// The first reading after StartCountPlayedTime is kept, so later calls return the same time
// however long the result screen stays open.
float LevelManager::GetPlayedTime()
{
    if (!_playedTime)
        _playedTime = float(Clock::Get().GetRealTime() - _timer);
    return *_playedTime;
}

void LevelManager::OnCreate()
{
    if (!Instance) {
        Instance = this;
        ReportUncountedLevels();
    }
}

Routine LevelManager::LoadLevel(int level)
{
    ChooseLevel(level);
    levelLoaded = false;
    co_await NextFrame();
    SetUpCurrentLevelComponents(InstantiateChosenLevel("LevelManager.SetUp: Load level fail"));
    co_await NextFrame();
    levelLoaded = true;
}

Routine LevelManager::LoadTemporaryLevel()
{
    // Stays false until a frame after the level is built, which keeps a half-prepared level from
    // being swapped in.
    _loadTemporaryLevel = false;
    ChooseLevel(game_CurrentLevelId.Get());
    co_await NextFrame();
    _temporaryLevel = &InstantiateChosenLevel("LevelManager.LoadTemporaryLevel: Load level fail");
    _temporaryLevel->GetObject().SetActive(false);
    // Its pictures are made while it waits, so that its first frame does not wait for them.
    Camera::DrawAhead(_temporaryLevel->GetObject());
    co_await NextFrame();
    _loadTemporaryLevel = true;
}

// Levels of the fixed order are remembered too. If that order ends at 30 and was played through in
// one run, the first draw cannot be 26 to 30.
void LevelManager::ChooseLevel(int level)
{
    var_ResourceLevelId.Set(GetLevelId(level));
    AddToLevelPlayed(var_ResourceLevelId.Get());
}

void LevelManager::AddToLevelPlayed(int levelId)
{
    _levelsPlayed.push_back(levelId);
    if (_levelsPlayed.size() > LevelsRemembered)
        _levelsPlayed.pop_front();
}

// One broken level must not end the game: the nearest one before it that loads is played in its place.
Level& LevelManager::InstantiateChosenLevel(std::string_view failureLine)
{
    // Each failure moves one number down, and 1 goes on to the last level, so this many tries
    // reach every level once. If 7 and 6 are broken, 5 is played and var_ResourceLevelId says 5.
    for (int tried = 0; tried < Constants::TotalLevels; ++tried) {
        const int resourceId = var_ResourceLevelId.Get();
        try {
            return *LoadLevelTemplate(resourceId).Instantiate(GetObject()).GetComponent<Level>();
        } catch (const ContentError& error) {
            Log::Info("{}", failureLine);
            Log::Error("{}", error.what());
            var_ResourceLevelId.Set(resourceId > 1 ? resourceId - 1 : Constants::TotalLevels);
        }
    }
    throw ContentError("Levels: expected at least one level that can be loaded");
}

void LevelManager::SetUpCurrentLevelComponents(Level& level)
{
    // CloneContent reads currentLevel, and SetupCharacters reads the clone, so this order must be
    // kept. The original is switched off before it is cloned, so that only the clone is played.
    currentLevel = &level;
    SetLevelTexts();
    level.dynamicObjects->GetObject().SetActive(false);
    CloneContent();
    SetupCharacters();
    GameManager::Instance->ResetFlags();
}

void LevelManager::CloneContent()
{
    // As a child of the level, the clone is destroyed along with it.
    Object& clone = Clone(currentLevel->dynamicObjects->GetObject(), currentLevel->GetObject());
    currentDynamicObjects = clone.GetComponent<DynamicObjects>();
    clone.SetActive(true);
}

void LevelManager::SetupCharacters()
{
    Object& content = currentDynamicObjects->GetObject();
    // The size of this list is the number of kills that wins the attempt.
    currentEnemies = content.GetComponentsBelow<Enemy>();
    currentHero = content.GetComponentBelow<Hero>();
    currentHero->SetWeapon(WeaponManager::Instance->GetCurrentHeroWeapon());
}

// Shows the player's own count, not the file's number: level 73 may play the file of level 12 and
// still reads "LEVEL 73".
void LevelManager::SetLevelTexts() const
{
    for (const Ref<Label>& label : levelTexts)
        label->SetText(fmt::format("LEVEL {}", game_CurrentLevelId.Get()));
}

} // namespace Managers
