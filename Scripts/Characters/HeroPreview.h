#pragma once

#include "Scripts/Characters/Character.h"
#include "Scripts/HeroSkins/HeroSkin.h"
#include "Scripts/HeroSkins/HeroSkinManager.h"

namespace Characters {

/// The hero as the shop shows him: in a skin, and in that skin's pose. He has no ragdoll.
class HeroPreview final : public Character {
public:
    static void Describe(Engine::Schema<HeroPreview>& schema);

    /// An id that names no skin changes nothing.
    void UseSkin(int id);

private:
    /// Unlike a character's, it makes no ragdoll and looks for no collider.
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void CheckParts() const;

    HeroPreviewAnimationType _previewAnimation = HeroPreviewAnimationType::Idle;
    Engine::Ref<HeroSkins::HeroSkinManager> _heroSkinManager;
};

} // namespace Characters
