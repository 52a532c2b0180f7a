#include "App/Game.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/ContentFiles.h"
#include "Engine/Loading/Template.h"
#include "Tests/Support/Headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;
using testing::HasSubstr;

namespace {

/// The main scene's file, with `from` written as `to`.
std::string MainSceneWith(std::string_view from, std::string_view to)
{
    std::ifstream file(AssetLibrary::Get().GetFiles().GetFolder() / "Scenes/Main.yaml");
    std::string text{std::istreambuf_iterator<char>(file), {}};
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error(std::string(from) + " is not in the main scene");
    return text.replace(at, from.size(), to);
}

// Each of these once passed in silence: buying a skin whose id another had equipped that other one, an offer
// without a skin's picture never offered it, and a skin of id 0 was saved in a record that the next start refused.
TEST(SkinContent, ASkinTableThatTheShopOrTheOfferCannotShowIsRefusedAtLoad)
{
    const Testing::Headless headless;
    const App::Game game(headless.Settings());
    struct Case {
        const char* fault;
        std::string_view from;
        std::string to;
        const char* says; ///< Empty for a scene that loads.
    };
    const Case cases[] = {
        {"the shipped scene", "", "", ""},
        {"an id used twice", "Skins/Ember,", "Skins/Jade,",
         "skins with ids of their own, but numbers 2 and 3 of heroSkins both have id 2"},
        {"an empty entry", "[Skins/Blinkblade,", "[~,", "a skin in every entry of heroSkins"},
        // The save refuses such an id, so equipping the skin would have cost the player's progress.
        {"an id below 1", "Skins/Ember,", "{type: HeroSkin, id: 0},", "\"id\" to be at least 1"},
        {"a skin without its offer", "- template: Screens/SkinAlert",
         "- {template: Screens/SkinAlert, components: [SkinAlertPanel: {skinImages: [Skins/1, Skins/2]}]}",
         "a skin image named 3, for skin 3, among skinImages (1, 2)"},
        {"an offer without its skin", "Skins/Circuit, Skins/Titan]", "Skins/Circuit]",
         "skin images only for the skins of the table, not 14 (1, 2, 3"},
        // A tile past the end of the table once ended the game with an error that named no file.
        {"a tile written by hand", "- template: Screens/Shop\n",
         "- template: Screens/Shop\n        children: [{template: Screens/ShopTile}]\n",
         "no tile among the shop's children"},
        {"a pose that the shop's hero cannot take", "{template: Characters/HeroPreview}",
         "{template: Characters/HeroPreview, overrides: {Rig: {components: [Animator: {controller: "
         "Animations/Hero}]}}}",
         "a pose for skin 2 that the shop's hero has a clip for, not \"Dance1\" (Idle, Ground Idle"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fault);
        const Node scene = Node::Parse(MainSceneWith(each.from, each.to), "Scenes/Main.yaml");
        try {
            const Template built("Scenes/Main", scene);
            EXPECT_STREQ(each.says, "") << "it loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.says));
            EXPECT_NE(std::string_view(each.says), "");
        }
    }
}

} // namespace
