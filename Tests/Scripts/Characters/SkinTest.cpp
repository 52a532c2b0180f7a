#include "Engine/Graphics/Material.h"
#include "Scripts/HeroSkins/HeroSkinItem.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Tests/Scripts/Characters/InLevel.h"

using namespace Engine;
using Characters::Character;
using Testing::InLevel;

namespace {

constexpr int FirstSkin = 1;
constexpr int NoSkin = 99;

/// What a player sees of a rig: the material of its body, and the skin parts that show.
struct Look {
    const Material* body = nullptr;
    std::map<std::string, bool> parts;
    bool operator==(const Look&) const = default;
};

Look LookOf(const Character& character)
{
    Object& rig = *character.GetObject().FindBelow("Rig");
    Look look{rig.GetComponent<MeshRenderer>()->GetMaterial(), {}};
    for (const Ref<HeroSkins::HeroSkinItem>& part :
         rig.GetComponentsBelow<HeroSkins::HeroSkinItem>(Search::IncludeInactive))
        if (part->GetObject().IsActiveSelf())
            look.parts[part->GetObject().GetName()] = true;
    return look;
}

/// Skin 1 as the rig should wear it: the ninja's suit, his own head, the scarf and the katana.
Look FirstSkinLook()
{
    return {&AssetLibrary::Get().Load<Material>("Skins/Materials/Midnight"),
            {{"HumanHead", true}, {"Katana", true}, {"Scarf", true}}};
}

/// Undresses the rig, so that a skin has something to put right.
void Undress(const Character& character)
{
    Object& rig = *character.GetObject().FindBelow("Rig");
    rig.GetComponent<MeshRenderer>()->SetMaterial(nullptr);
    for (const Ref<HeroSkins::HeroSkinItem>& part : rig.GetComponentsBelow<HeroSkins::HeroSkinItem>())
        part->GetObject().SetActive(false);
}

TEST_F(InLevel, TheHeroAndThePreviewWearTheSkinThatTheyAreGiven)
{
    Open(1);
    Characters::HeroPreview& preview = *Managers::CharacterManager::Instance->heroPreview;
    // The shop shows him by switching on the stage that he stands on.
    preview.GetObject().GetParent()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(LookOf(Hero()), FirstSkinLook()) << "the hero starts in the player's skin";

    const std::vector<std::pair<Character*, std::function<void(int)>>> bodies{
        {&Hero(), [&](int id) { Hero().UseSkin(id); }},
        {&preview, [&](int id) { preview.UseSkin(id); }},
    };
    for (const auto& [body, useSkin] : bodies) {
        SCOPED_TRACE(body->GetObject().GetName());
        Undress(*body);
        const Look undressed = LookOf(*body);
        useSkin(NoSkin);
        EXPECT_EQ(LookOf(*body), undressed) << "an id without a skin changes nothing";
        useSkin(FirstSkin);
        EXPECT_EQ(LookOf(*body), FirstSkinLook());
    }
}

TEST_F(InLevel, ThePreviewPoseStartsAgainOnlyWhenTheShopShowsItAgain)
{
    constexpr float Played = 0.3f;
    Open(1);
    Characters::HeroPreview& preview = *Managers::CharacterManager::Instance->heroPreview;
    // The shop shows him by switching on the stage that he stands on.
    preview.GetObject().GetParent()->SetActive(true);
    RunFor(Played);
    EXPECT_EQ(preview.Animator->GetState(), "Idle");

    preview.UseSkin(FirstSkin);
    EXPECT_GT(preview.Animator->GetStateTime(), Played / 2) << "a skin with the same pose does not restart it";

    preview.GetObject().SetActive(false);
    preview.GetObject().SetActive(true);
    EXPECT_EQ(preview.Animator->GetState(), "Idle");
    EXPECT_LT(preview.Animator->GetStateTime(), Played / 2) << "shown again, the pose starts again";
}

} // namespace
