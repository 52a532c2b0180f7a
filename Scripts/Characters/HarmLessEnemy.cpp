/*
 * Gives an enemy a skin at its creation and then plays numbered variants of one animation, either
 * a single one or one after another until it dies.
 */
#include "Scripts/Characters/HarmLessEnemy.h"

#include "Engine/Graphics/Material.h"
#include "Scripts/Utils/Util.h"

using namespace Engine;

namespace Characters {

void HarmLessEnemy::Describe(Schema<HarmLessEnemy>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("animationType", &HarmLessEnemy::animationType);
    schema.Field("changeAnimations", &HarmLessEnemy::changeAnimations);
    schema.Field("skins", &HarmLessEnemy::skins);
    schema.AfterLoad(&HarmLessEnemy::CheckVariants);
}

void HarmLessEnemy::OnCreate()
{
    Enemy::OnCreate();
    UseSkin(skins);
}

void HarmLessEnemy::OnStart()
{
    EnableOutline();
    PlayVariants();
}

void HarmLessEnemy::CheckVariants() const
{
    CheckVariantNames(GetObject(), animationType);
    // Each skin is checked against each renderer's model, since any of them may be put on: 3 skins
    // and 2 renderers make 6 checks.
    for (const Material* skin : skins) {
        for (const Ref<MeshRenderer>& renderer : renderers)
            renderer->GetModel().CheckColors(*skin);
    }
}

Task HarmLessEnemy::PlayVariants()
{
    // No animation type and a type without variants both come out as 0, and nothing is played.
    const int count = animationType ? CountVariants(*animationType) : 0;
    if (count == 0)
        co_return;
    if (!changeAnimations) {
        ChangeAnimationState(DrawVariant(*animationType, count), UsualTransition);
        co_return;
    }
    do {
        // Variants are numbered from 1, so the draw starts there and not at 0.
        const std::string variant = Utils::Util::GetRandomAnimationState(NameOf(*animationType), 1, count);
        co_await ChangeAndWaitAnimationState(variant, UsualTransition);
        // A variant without a clip takes no time, and the loop would never let go of the frame.
        if (!FindClip(variant))
            co_await NextFrame();
    } while (!isDead);
}

} // namespace Characters
