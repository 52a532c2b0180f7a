#include "App/Game.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/Template.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/Level.h"
#include "Tests/Scripts/Levels/LevelPlay.h"
#include "Tests/Support/Headless.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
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

// The count decides what is played, so a file past it would never be played, and a number without a file would be
// played as the one before, with nothing said until a player reached it.
TEST(LevelFiles, OneThatTheCountLeavesOutOrAGapInThemIsNamedInTheLog)
{
    namespace fs = std::filesystem;
    const TemporaryFolder content;
    const fs::path shipped = App::Settings::Defaults().runtime.contentFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "Levels")
            fs::create_directory_symlink(entry.path(), content.GetPath() / entry.path().filename());
    }
    fs::create_directory(content.GetPath() / "Levels");
    for (const fs::directory_entry& file : fs::directory_iterator(shipped / "Levels"))
        fs::create_symlink(file.path(), content.GetPath() / "Levels" / file.path().filename());
    const fs::path beyond = content.GetPath() / fmt::format("Levels/Level{}.yaml", Constants::TotalLevels + 2);
    fs::create_symlink(shipped / "Levels/Level1.yaml", beyond);
    const fs::path gap = content.GetPath() / "Levels/Level2.yaml";
    fs::remove(gap);

    std::vector<std::string> errors;
    Log::Redirect([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error)
            errors.emplace_back(text);
    });
    {
        Testing::Headless headless;
        RuntimeSettings settings = headless.Settings();
        settings.contentFolder = content.GetPath();
        const App::Game game(settings);
        SceneLoader::Get().LoadNow("Main");
    }
    Log::Redirect({});
    EXPECT_THAT(errors, ::testing::UnorderedElementsAre(
                            ::testing::HasSubstr(fmt::format("{}:1: expected a level numbered from 1 to {}",
                                                             beyond.string(), Constants::TotalLevels)),
                            ::testing::HasSubstr(fmt::format("{}: expected a level for each number", gap.string()))));
}

} // namespace
