/*
 * Builds one JSON snapshot of the running game, read from the engine's clock and world, the stored
 * variables and the managers. DescribeState lays out the keys with null or empty arrays first, and
 * the helpers then fill in what exists at that moment. A reader therefore finds the same top-level
 * keys in the same order, in a menu as in a level.
 */
#include "Tools/Driver/State.h"

#include "Engine/Graphics/Camera.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Scripts/Panels/Panel.h"

using namespace Engine;
using namespace Managers;

namespace Driver {
namespace {

using Json = nlohmann::ordered_json;

// Keeps four decimals, so 1.23456 becomes 12346 / 10000 = 1.2346. This also drops the stray digits
// a float shows once widened to double.
double Round(double value)
{
    constexpr double PerUnit = 10000;
    return std::round(value * PerUnit) / PerUnit;
}

int ReadVariable(const std::string& name)
{
    return AssetLibrary::Get().Load<Variable<int>>("Variables/" + name).Get();
}

/// `fields`, then where the component's object is, then `more`.
Json Locate(Json fields, const Component& component, const Json& more)
{
    // A null `fields` turns into an object on the first assignment. Keys already in it stay ahead
    // of the position, and `more` wins where a key repeats.
    fields["x"] = Round(component.GetObject().GetPosition().x);
    fields["y"] = Round(component.GetObject().GetPosition().y);
    fields.update(more);
    return fields;
}

void DescribeScreens(Json& state)
{
    for (const Ref<Panels::Panel>& panel : World::Get().GetRoot().GetComponentsBelow<Panels::Panel>())
        state["screens"].push_back(panel->GetObject().GetName());
    for (const auto& [name, position] : Playtest::FindControls())
        state["controls"].push_back({{"name", name}, {"x", std::lround(position.x)}, {"y", std::lround(position.y)}});
}

// Needs `currentHero` to be set; DescribeState checks that before the call.
void DescribeLevel(Json& state, const LevelManager& levels)
{
    const Characters::Hero& hero = *levels.currentHero;
    // The chest is given in screen coordinates, while x and y stay in world units.
    const Vec2 chest = Camera::Main()->WorldToScreen(hero.chest->GetPosition());
    state["hero"] =
        Locate({}, hero, {{"screenX", std::lround(chest.x)}, {"screenY", std::lround(chest.y)}, {"dead", hero.isDead}});

    const auto& kunai = WeaponManager::Instance->GetCurrentHeroWeapon();
    state["kunai"] = Locate({}, kunai, {{"held", kunai.isGrabbed}});

    for (const Ref<Characters::Enemy>& listed : levels.currentEnemies) {
        // Through a reference to the enemy itself, typeid can name its derived class rather than
        // that of the Ref.
        const Characters::Enemy& enemy = *listed;
        state["enemies"].push_back(Locate({{"type", NameOf(typeid(enemy))}}, enemy, {{"dead", enemy.isDead}}));
    }
    const Rect bounds = levels.currentLevel->confider->GetRect();
    state["bounds"] = {Round(bounds.min.x), Round(bounds.min.y), Round(bounds.max.x), Round(bounds.max.y)};
}

} // namespace

Json DescribeState(const Playtest::Cost& cost)
{
    const Ref<GameManager> flow = GameManager::Instance;
    Json state{{"frame", Clock::Get().GetFrame()},
               {"scene", World::Get().GetScene().GetName()},
               {"level", ReadVariable("game_CurrentLevelId")},
               {"resourceLevel", ReadVariable("var_ResourceLevelId")},
               {"coins", ReadVariable("game_Coins")},
               {"skin", ReadVariable("game_CurrentSkinId")},
               {"timeScale", Round(Clock::Get().GetTimeScale())},
               {"started", flow && flow->startLevel},
               {"finished", flow && flow->finishLevel},
               {"screens", Json::array()},
               {"controls", Json::array()},
               {"hero", nullptr},
               {"kunai", nullptr},
               {"enemies", Json::array()},
               {"bounds", nullptr},
               {"view", nullptr}};
    DescribeScreens(state);
    if (const Camera* camera = Camera::Main()) {
        const Rect view = camera->GetView();
        state["view"] = {Round(view.min.x), Round(view.min.y), Round(view.max.x), Round(view.max.y)};
    }
    // Without a hero, the hero, kunai and bounds stay null and the enemies an empty array.
    if (LevelManager::Instance && LevelManager::Instance->currentHero)
        DescribeLevel(state, *LevelManager::Instance);

    int objects = 0;
    // Inactive objects count too.
    World::Get().GetRoot().Visit(Search::IncludeInactive, [&](const Object&) { ++objects; });
    state["objects"] = objects;
    // The divisor is at least 1, so a cost over no frames does not divide by zero.
    state["ms"] = {{"mean", Round(cost.total / std::max(cost.frames, 1))}, {"max", Round(cost.worst)}};
    return state;
}

} // namespace Driver
