/*
 * Dresses a display hero in a skin and holds him in the pose that the skin names. UseSkin keeps
 * the pose in _previewAnimation, from which OnStart and OnEnable play it again.
 */
#include "Scripts/Characters/HeroPreview.h"

#include "Scripts/Managers/CharacterManager.h"

using namespace Engine;
using HeroSkins::HeroSkinManager;

namespace Characters {

void HeroPreview::Describe(Schema<HeroPreview>& schema)
{
    schema.Extends<Character>();
    schema.AfterLoad(&HeroPreview::CheckParts);
}

void HeroPreview::UseSkin(int id)
{
    const HeroSkins::HeroSkin* skin = Managers::CharacterManager::Instance->GetHeroSkinById(id);
    if (!skin)
        return;
    _heroSkinManager->UseSkin(id);
    _previewAnimation = skin->heroPreviewAnimationType;
    ChangeAnimationState(NameOf(_previewAnimation), 0);
}

void HeroPreview::OnCreate()
{
    // Character::OnCreate is not called, so the animator and the body are looked up here.
    Animator = GetObject().GetComponentBelow<Engine::Animator>();
    Rigidbody = GetObject().GetComponent<RigidBody>();
    _heroSkinManager = GetObject().GetComponent<HeroSkinManager>();
    _heroSkinManager->renderers = renderers;
}

void HeroPreview::OnStart()
{
    ChangeAnimationState(NameOf(_previewAnimation), 0);
}

// The shop shows him again: his pose starts again from its beginning.
void HeroPreview::OnEnable()
{
    ChangeAnimationStateAcceptDuplicate(NameOf(_previewAnimation), 0);
}

// OnCreate and UseSkin use the manager without a null test, so its presence is checked on load.
void HeroPreview::CheckParts() const
{
    ExpectContent(GetObject().GetComponent<HeroSkinManager>() != nullptr, "a HeroSkinManager beside the HeroPreview");
}

} // namespace Characters
