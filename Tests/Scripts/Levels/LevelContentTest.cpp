#include "App/Game.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/Template.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/Level.h"
#include "Tests/Scripts/Levels/LevelPlay.h"
#include "Tests/Support/Headless.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <numeric>

using namespace Engine;

namespace {

bool HoldsABoss(const Object& object)
{
    for (const auto& component : object.GetComponents()) {
        if (dynamic_cast<const Characters::EnemyProperties::IBoss*>(component.get()))
            return true;
    }
    return std::ranges::any_of(object.GetChildren(), [](const auto& child) { return HoldsABoss(*child); });
}

// The flag is what the HUD goes by: a boss fought under the enemy strip would show as one more foe.
TEST(ShippedLevels, AreBossLevelsJustWhereABossIsFought)
{
    Testing::Headless headless;
    App::Game game(headless.Settings());
    for (const int id : Testing::ShippedLevels()) {
        const std::string name = fmt::format("Levels/Level{}", id);
        SCOPED_TRACE(name);
        const Object& level = AssetLibrary::Get().Load<Template>(name).GetPrototype();
        const auto* root = level.GetComponent<Managers::Level>();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->bossLevel, HoldsABoss(level));
    }
}

// A level file past the count is never played, and a number in the count with no file cannot be loaded.
TEST(ShippedLevels, AreNumberedFromOneToTheCountThatTheGamePlaysInOrder)
{
    std::vector<int> counted(static_cast<std::size_t>(Constants::TotalLevels));
    std::iota(counted.begin(), counted.end(), 1);
    EXPECT_EQ(Testing::ShippedLevels(), counted);
}

} // namespace
