/*
 * Kills a character that enters the trigger: the player at any time, an enemy only until the level
 * is finished. Tagged objects without a Character component are passed over.
 */
#include "Scripts/Blocks/SpikeTrap.h"

#include "Scripts/Characters/Character.h"
#include "Scripts/Managers/GameManager.h"

using namespace Engine;

namespace Blocks {

void SpikeTrap::OnTriggerEnter(Collider& other)
{
    const Object& struck = other.GetObject();
    const bool isHero = struck.HasTag("Player");
    if (!isHero && !(struck.HasTag("Enemy") && !Managers::GameManager::Instance->finishLevel))
        return;
    if (auto* character = struck.GetComponent<Characters::Character>())
        character->SetDead();
}

} // namespace Blocks
