/*
 * Both lookups ask the level manager anew on each call, so callers get the present hero or null,
 * never a stored one.
 */
#include "Scripts/Characters/CurrentHero.h"

#include "Scripts/Characters/Hero.h"
#include "Scripts/Managers/LevelManager.h"

namespace Characters {

Hero* CurrentHero()
{
    const auto& levels = Managers::LevelManager::Instance;
    return levels ? levels->currentHero.Get() : nullptr;
}

Hero* LiveHero()
{
    Hero* hero = CurrentHero();
    return hero && !hero->isDead ? hero : nullptr;
}

} // namespace Characters
