#include "App/Game.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/Template.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/Level.h"
#include "Tests/Support/Headless.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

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
    for (int id = 1; id <= Constants::TotalLevels; ++id) {
        const std::string name = fmt::format("Levels/Level{}", id);
        SCOPED_TRACE(name);
        const Object& level = AssetLibrary::Get().Load<Template>(name).GetPrototype();
        const auto* root = level.GetComponent<Managers::Level>();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->bossLevel, HoldsABoss(level));
    }
}

} // namespace
