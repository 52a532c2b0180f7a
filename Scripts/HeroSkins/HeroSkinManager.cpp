/*
 * Dresses the rig in the skin that CharacterManager finds for an id. OnCreate gathers the heads,
 * decorations and women's props below this object once, and UseSkin then switches them on or off
 * and gives them the skin's materials. UseSkin must therefore come after OnCreate, and parts added
 * later are not seen.
 */
#include "Scripts/HeroSkins/HeroSkinManager.h"

#include "Scripts/Managers/CharacterManager.h"

#include <algorithm>

using namespace Engine;

namespace HeroSkins {
namespace {

// Shows every item of the wanted type, not just the first, and hides the rest. Hidden items get
// the material too.
template <class Item, class Type>
void Decorate(const std::vector<Ref<Item>>& items, Type shown, Material* material)
{
    for (const Ref<Item>& item : items) {
        item->GetObject().SetActive(item->type == shown);
        item->SetMaterial(material);
    }
}

} // namespace

void HeroSkinManager::UseSkin(int id) const
{
    const HeroSkin* skin = Managers::CharacterManager::Instance->GetHeroSkinById(id);
    if (!skin)
        return;
    for (const Ref<MeshRenderer>& renderer : renderers)
        renderer->SetMaterial(skin->bodyMaterial);
    for (const Ref<WomenProp>& prop : _womenProps) {
        prop->GetObject().SetActive(skin->isWomen);
        prop->SetMaterial(skin->bodyMaterial);
    }

    // All heads go off first, so that the previous skin's head does not stay on beside the new
    // one.
    for (const Ref<Head>& head : _heads)
        head->GetObject().SetActive(false);
    const auto head = std::ranges::find_if(_heads, [&](const Ref<Head>& each) { return each->type == skin->headType; });
    // Without a matching head the method ends here, and the decorations stay as they were.
    if (head == _heads.end())
        return;
    (*head)->GetObject().SetActive(true);
    (*head)->SetMaterial(skin->headMaterial);

    Decorate(_headDecorateItems, skin->headDecorateType, skin->headDecorateMaterial);
    Decorate(_backDecorateItems, skin->backDecorateType, skin->backDecorateMaterial);
}

void HeroSkinManager::OnCreate()
{
    // Inactive parts must be included, since UseSkin can only switch on what was found here.
    _heads = GetObject().GetComponentsBelow<Head>(Search::IncludeInactive);
    _headDecorateItems = GetObject().GetComponentsBelow<HeadDecorateItem>(Search::IncludeInactive);
    _backDecorateItems = GetObject().GetComponentsBelow<BackDecorateItem>(Search::IncludeInactive);
    _womenProps = GetObject().GetComponentsBelow<WomenProp>(Search::IncludeInactive);
}

} // namespace HeroSkins
