/*
 * Turns reported deaths into a loss or a raised kill count, and answers questions about the skins
 * on sale and those owned. A death passes through CountOnce first, so DeadEnemiesCount, which
 * GameManager compares with the number of enemies, grows once per enemy. Skins come from the
 * heroSkins table, while ownership is kept apart as ids in game_UnlockSkinIds.
 */
#include "Scripts/Managers/CharacterManager.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Managers/GameManager.h"

#include <algorithm>

using namespace Engine;
using HeroSkins::HeroSkin;

namespace Managers {

void CharacterManager::Describe(Schema<CharacterManager>& schema)
{
    schema.Field("heroPreview", &CharacterManager::heroPreview);
    schema.Field("heroSkins", &CharacterManager::heroSkins);
    schema.Field("game_UnlockSkinIds", &CharacterManager::game_UnlockSkinIds).Required();
    schema.Field("event_SaveData", &CharacterManager::event_SaveData).Required();
    schema.Field("event_KillEnemy", &CharacterManager::event_KillEnemy).Required();
    schema.AfterLoad(&CharacterManager::CheckSkins);
}

void CharacterManager::CheckSkins() const
{
    const Animator* preview =
        heroPreview ? heroPreview->GetObject().GetComponentBelow<Animator>(Search::IncludeInactive) : nullptr;
    std::vector<std::string> poses;
    for (const AnimationClip& clip : preview ? preview->GetController().GetClips() : std::vector<AnimationClip>{})
        poses.push_back(clip.name);
    // The search stops before the current skin, so finding nothing yields the skin itself. With
    // ids 3, 5, 3 the third skin finds the first, and the message names numbers 1 and 3.
    for (auto skin = heroSkins.begin(); skin != heroSkins.end(); ++skin) {
        // Buying the later one would unlock and equip the earlier.
        const auto twin = std::ranges::find(heroSkins.begin(), skin, (*skin)->id, &HeroSkin::id);
        ExpectContent(twin == skin,
                      fmt::format("skins with ids of their own, but numbers {} and {} of heroSkins both have id {}",
                                  twin - heroSkins.begin() + 1, skin - heroSkins.begin() + 1, (*skin)->id));
        const std::string pose(NameOf((*skin)->heroPreviewAnimationType));
        ExpectContent(
            !preview || preview->GetController().FindClip(pose),
            Choice(fmt::format("a pose for skin {} that the shop's hero has a clip for, not \"{}\"", (*skin)->id, pose),
                   poses));
    }
}

// The hero's death ends the attempt at once, whatever the kill count. An enemy's death raises the
// event with the total that already includes it.
void CharacterManager::OnKillCharacter(const Characters::Character* character)
{
    if (!character || !CountOnce(*character))
        return;
    if (dynamic_cast<const Characters::Hero*>(character)) {
        Log::Info("Kill Hero");
        GameManager::Instance->Lose();
    } else if (dynamic_cast<const Characters::Enemy*>(character)) {
        Log::Info("Kill Enemy");
        const int count = ++DeadEnemiesCount;
        event_KillEnemy->Raise(count);
    }
}

const HeroSkin* CharacterManager::GetHeroSkinById(int id) const
{
    const auto found = std::ranges::find(heroSkins, id, &HeroSkin::id);
    return found == heroSkins.end() ? nullptr : *found;
}

// An index outside a filled table, negative ones included, makes `at` throw.
const HeroSkin* CharacterManager::GetHeroSkinByIndex(int index) const
{
    return heroSkins.empty() ? nullptr : heroSkins.at(std::size_t(index));
}

std::vector<const HeroSkin*> CharacterManager::GetHeroLockedSkins() const
{
    std::vector<const HeroSkin*> locked(heroSkins.begin(), heroSkins.end());
    std::erase_if(locked, [this](const HeroSkin* skin) { return CheckHeroSkinIsUnlocked(skin->id); });
    return locked;
}

// An id that is already owned is neither stored twice nor saved again.
void CharacterManager::UnlockHeroSkin(int id)
{
    if (CheckHeroSkinIsUnlocked(id))
        return;
    game_UnlockSkinIds->values.push_back(id);
    event_SaveData->Raise();
}

bool CharacterManager::CountOnce(const Characters::Character& character)
{
    // References to destroyed characters have become null and are dropped first, so the list does
    // not grow over retries. The clones of a new attempt are other objects and count afresh.
    std::erase_if(_dead, [](const Ref<const Characters::Character>& dead) { return !dead; });
    if (std::ranges::count(_dead, &character, &Ref<const Characters::Character>::Get) > 0)
        return false;
    _dead.emplace_back(&character);
    return true;
}

void CharacterManager::OnCreate()
{
    if (!Instance)
        Instance = this;
}

} // namespace Managers
