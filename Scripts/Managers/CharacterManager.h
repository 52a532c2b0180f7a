#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/Characters/HeroPreview.h"
#include "Scripts/HeroSkins/HeroSkin.h"

namespace Managers {

/// Turns deaths into kills or a loss, and keeps the table of the hero's skins.
class CharacterManager final : public Engine::Component {
public:
    static inline Engine::Ref<CharacterManager> Instance; ///< The first one made.

    static void Describe(Engine::Schema<CharacterManager>& schema);

    /// Every death comes here: the hero's loses the attempt, an enemy's is counted and announced.
    void OnKillCharacter(const Characters::Character* character);

    /// Null when no skin has that id.
    const HeroSkins::HeroSkin* GetHeroSkinById(int id) const;
    int CountHeroSkins() const { return int(heroSkins.size()); }
    /// `index` must lie within the table. Null when the table is empty.
    const HeroSkins::HeroSkin* GetHeroSkinByIndex(int index) const;
    /// In the order of the shop.
    std::vector<const HeroSkins::HeroSkin*> GetHeroLockedSkins() const;
    /// Whether the player owns the skin.
    bool CheckHeroSkinIsUnlocked(int id) const { return game_UnlockSkinIds->Contains(id); }
    /// Saves the game, unless the skin was unlocked already.
    void UnlockHeroSkin(int id);

    Engine::Ref<Characters::HeroPreview> heroPreview; ///< The hero that the shop shows.
    int DeadEnemiesCount = 0;                         ///< In this attempt. A revive does not reset it.

private:
    void OnCreate() override;
    void CheckSkins() const;
    /// False for a death that has been reported already: two blows in one step kill once.
    bool CountOnce(const Characters::Character& character);

    std::vector<HeroSkins::HeroSkin*> heroSkins; ///< In the order of the shop.
    Engine::IntCollection* game_UnlockSkinIds = nullptr;
    Engine::GameEvent* event_SaveData = nullptr;
    Engine::IntGameEvent* event_KillEnemy = nullptr;

    std::vector<Engine::Ref<const Characters::Character>> _dead; ///< Those that are still in the scene.
};

} // namespace Managers
