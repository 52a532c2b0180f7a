#pragma once

#include "Engine/Scene/Variable.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Managers/Level.h"

#include <deque>

namespace Managers {

/// Chooses and loads levels, and plays a clone of the current one's content, so that a retry can make another.
class LevelManager final : public Engine::Component {
public:
    static inline Engine::Ref<LevelManager> Instance; ///< The first one made.

    static void Describe(Engine::Schema<LevelManager>& schema);

    /// Loads the level for the player's level number, over three frames.
    void SetUp(int level);
    /// Reads the file of the level for the player's level number, so that loading it later only builds it. A level
    /// drawn at random is chosen only as it loads, and is read then.
    void ReadAhead(int level) const;
    /// Loads the next level, switched off, while the win screen is up.
    void SetUpTemporary();
    /// Puts that level in the place of the current one. With none waiting it changes nothing.
    void ConvertTemporaryLevelToCurrentLevel();
    /// Puts all of the content back as it was at the start.
    void Retry();
    /// Puts only the hero back.
    void Revive();
    /// Hands the hero of a retry or a revive to the aim and the camera.
    void TurnToNewHero() const;

    /// The level that is played for the player's level number. Past the last one it is drawn at random.
    int GetLevelId(int levelId) const;

    /// Starts the clock of the attempt, in real time, so that slow motion does not stretch it.
    void StartCountPlayedTime();
    /// Seconds of real time. The first reading after the start stands until the next start.
    float GetPlayedTime();

    bool levelLoaded = false; ///< The current level is set up and can be played.
    Engine::Ref<Level> currentLevel;
    Engine::Ref<DynamicObjects> currentDynamicObjects; ///< The live clone. What is put below it goes with a retry.
    Engine::Ref<Characters::Hero> currentHero;
    /// Those of the live clone that were switched on when it was made: all of them must die for a win.
    std::vector<Engine::Ref<Characters::Enemy>> currentEnemies;

private:
    void OnCreate() override;

    Engine::Routine LoadLevel(int level);
    Engine::Routine LoadTemporaryLevel();
    void ChooseLevel(int level);
    void AddToLevelPlayed(int levelId);
    Level& InstantiateChosenLevel(std::string_view failureLine);

    void SetUpCurrentLevelComponents(Level& level);
    void CloneContent();
    void SetupCharacters();
    void SetLevelTexts() const;

    std::vector<Engine::Ref<Engine::Label>> levelTexts;
    Engine::IntReference game_CurrentLevelId;
    Engine::IntReference var_ResourceLevelId;

    bool _loadTemporaryLevel = false;
    Engine::Ref<Level> _temporaryLevel;
    double _timer = 0;
    std::optional<float> _playedTime;
    std::deque<int> _levelsPlayed; ///< The last few, oldest first.
};

} // namespace Managers
