/*
 * Lists the fields that a skin asset is loaded from, and which of them it cannot do without.
 * HeroSkinManager reads the materials and types from here when it dresses the hero.
 */
#include "Scripts/HeroSkins/HeroSkin.h"

namespace HeroSkins {

void HeroSkin::Describe(Engine::Schema<HeroSkin>& schema)
{
    // The save refuses a skin id below 1, so one that the player could equip would cost the progress.
    schema.Field("id", &HeroSkin::id).Required().AtLeast(1);
    schema.Field("skinItemSprite", &HeroSkin::skinItemSprite);
    schema.Field("skinItemLockedSprite", &HeroSkin::skinItemLockedSprite);
    schema.Field("isWomen", &HeroSkin::isWomen);
    schema.Field("heroPreviewAnimationType", &HeroSkin::heroPreviewAnimationType);
    // Required because UseSkin hands it straight to the body's renderers, with no null test on the
    // way.
    schema.Field("bodyMaterial", &HeroSkin::bodyMaterial).Required();
    schema.Field("headType", &HeroSkin::headType);
    // May be left out, like the decoration materials below: HeroSkinItem::SetMaterial ignores
    // null, and the part keeps the material it has.
    schema.Field("headMaterial", &HeroSkin::headMaterial);
    schema.Field("headDecorateType", &HeroSkin::headDecorateType);
    schema.Field("headDecorateMaterial", &HeroSkin::headDecorateMaterial);
    schema.Field("backDecorateType", &HeroSkin::backDecorateType);
    schema.Field("backDecorateMaterial", &HeroSkin::backDecorateMaterial);
    schema.Field("shootEffect", &HeroSkin::shootEffect);
    schema.Field("teleportSfx", &HeroSkin::teleportSfx);
    // Unlike the shoot effect, both flash effects must be given.
    schema.Field("flashAppearEffect", &HeroSkin::flashAppearEffect).Required();
    schema.Field("flashDisappearEffect", &HeroSkin::flashDisappearEffect).Required();
    schema.Field("weaponMaterial", &HeroSkin::weaponMaterial);
    schema.Field("kunaiMoveColorOverTime", &HeroSkin::kunaiMoveColorOverTime);
    schema.Field("kunaiChainMaterial", &HeroSkin::kunaiChainMaterial);
}

} // namespace HeroSkins
