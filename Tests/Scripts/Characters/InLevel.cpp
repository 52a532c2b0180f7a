/*
 * Starts the real game on a save at the level asked for, runs it until the level is ready and then
 * gives tests its hero, its enemies and a way to add more. Open must come before the other
 * methods, which use the running game or the level manager.
 */
#include "Tests/Scripts/Characters/InLevel.h"

#include "Engine/Loading/Node.h"
#include "Engine/Loading/ObjectBuilder.h"
#include "Scripts/Managers/LevelManager.h"

using namespace Engine;
using Managers::LevelManager;

namespace Testing {

void InLevel::Open(int level)
{
    // The loading scene takes a few seconds of its own.
    constexpr int FrameLimit = 60 * FramesPerSecond;
    // After the level is in, the hero and the enemies take their first steps.
    constexpr int FirstSteps = 5;

    // The running game goes first, so that the save is written and the new game started with no
    // other alive.
    _play.reset();
    Driver::Playtest::SaveAtLevel(_headless.DataFolder(), level);
    _play.emplace(_headless.Settings(), FramesPerSecond, false);
    const auto loaded = [] {
        // The manager is missing until its scene is in, so it is tested before its fields are
        // read.
        const Ref<LevelManager> levels = LevelManager::Instance;
        return levels && levels->levelLoaded && levels->currentHero && levels->currentDynamicObjects;
    };
    for (int frame = 0; !loaded(); ++frame) {
        if (frame == FrameLimit)
            throw std::runtime_error(fmt::format("Level {} never loaded", level));
        RunFrames(1);
    }
    RunFrames(FirstSteps);
}

void InLevel::RunFor(double seconds)
{
    // Stops on the first frame at or past the end, so it can run over by part of a frame.
    const double end = Clock::Get().GetGameTime() + seconds;
    while (Clock::Get().GetGameTime() < end)
        RunFrames(1);
}

Characters::Hero& InLevel::Hero() const
{
    return *LevelManager::Instance->currentHero;
}

std::vector<Characters::Enemy*> InLevel::Enemies() const
{
    std::vector<Characters::Enemy*> enemies;
    for (const Ref<Characters::Enemy>& enemy : LevelManager::Instance->currentEnemies)
        enemies.push_back(enemy.Get());
    return enemies;
}

Characters::HarmLessEnemy& InLevel::Place(std::string_view placement) const
{
    // The keys are put inside the braces after the template: "at: [1.8, 0]" gives {template:
    // Characters/HarmLessEnemy, at: [1.8, 0]}.
    const std::string text = fmt::format("{{template: Characters/HarmLessEnemy, {}}}", placement);
    Object& parent = LevelManager::Instance->currentDynamicObjects->GetObject();
    // The second argument of Parse is the name that content errors report as their source.
    Object& enemy = parent.AddChild(ObjectBuilder::Build(Node::Parse(text, "placement")));
    return *enemy.GetComponent<Characters::HarmLessEnemy>();
}

} // namespace Testing
