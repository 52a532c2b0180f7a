/*
 * Gives one part of the rig its material and its black outline. OnCreate finds the outline and
 * OnStart shows it; a part without a renderer or an outline passes through both unharmed.
 */
#include "Scripts/HeroSkins/HeroSkinItem.h"

#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/Character.h"

using namespace Engine;

namespace HeroSkins {

void HeroSkinItem::Describe(Schema<HeroSkinItem>& schema)
{
    schema.Field("itemRenderer", &HeroSkinItem::itemRenderer);
}

void HeroSkinItem::SetMaterial(Material* mat) const
{
    if (itemRenderer && mat)
        itemRenderer->SetMaterial(mat);
}

void HeroSkinItem::OnCreate()
{
    // The outline is looked for on the renderer's object, which need not be the item's own.
    if (itemRenderer)
        _outline = itemRenderer->GetObject().GetComponent<Outline>();
}

void HeroSkinItem::OnStart()
{
    if (_outline)
        _outline->Show(Black, Characters::Character::OutlineWidth);
}

} // namespace HeroSkins
