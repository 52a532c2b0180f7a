/*
 * Adds to the shared tutorial a panel of directions and a hint to tap, shown when the thrown
 * weapon enters the level's trigger zone. The zone slows time, shows the tap hint and starts a
 * routine that hides it once the weapon is grabbed.
 */
#include "Scripts/Managers/Tutorial2Level.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Managers/WeaponManager.h"

using namespace Engine;

namespace Managers {

void Tutorial2Level::Describe(Schema<Tutorial2Level>& schema)
{
    schema.Extends<TutorialLevel>();
    schema.Field("handTap", &Tutorial2Level::handTap).Required();
    schema.Field("directions", &Tutorial2Level::directions).Required();
}

void Tutorial2Level::ShowAimHints()
{
    handTutorial->SetActive(true);
    directions->SetActive(true);
}

void Tutorial2Level::HideHints()
{
    // The base hides the hand and calls EndCardHints, which here turns the directions off, so only
    // the tap hint is left to hide.
    TutorialLevel::HideHints();
    handTap->SetActive(false);
}

void Tutorial2Level::OnTriggerEnter(Collider& other)
{
    // A kunai that has won the level already may still fly up here.
    if (!other.GetObject().HasTag("HeroWeapon") || _showHandTap || GameManager::Instance->finishLevel)
        return;
    // Time waits for the player to find the tap.
    TimeManager::Instance->EnableSlowMotion(false);
    handTap->SetActive(true);
    _showHandTap = true;
    // Tied to the attempt, so the wait stops if the attempt ends before the weapon is grabbed.
    StartForAttempt(DoHandTap());
}

Routine Tutorial2Level::DoHandTap()
{
    co_await Until([] { return WeaponManager::Instance->GetCurrentHeroWeapon().isGrabbed; });
    handTap->SetActive(false);
}

} // namespace Managers
