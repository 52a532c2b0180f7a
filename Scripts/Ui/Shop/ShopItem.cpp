/*
 * Draws a carousel tile by switching its images on and off, and passes a tap on to the carousel. A
 * tap goes from the button to SwipeMenu::SetActiveItem with the tile's index, which only sets a
 * destination; the border follows from the carousel's own update.
 */
#include "Scripts/Ui/Shop/ShopItem.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Ui/ScrollView.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Ui/Shop/SwipeMenu.h"

using namespace Engine;

namespace Ui {

void ShopItem::Describe(Schema<ShopItem>& schema)
{
    schema.Field("borderImage", &ShopItem::borderImage).Required();
    schema.Field("unlockedImage", &ShopItem::unlockedImage).Required();
    schema.Field("lockedImage", &ShopItem::lockedImage).Required();
    schema.AfterLoad(&ShopItem::CheckButton);
}

void ShopItem::SetActive(bool value)
{
    borderImage->GetObject().SetActive(value);
}

void ShopItem::SetImages(Picture* unlockedSprite, Picture* lockedSprite)
{
    // Both pictures are set whatever the lock state, so SetUnlock can swap the looks later without
    // being given them again.
    unlockedImage->picture = unlockedSprite;
    lockedImage->picture = lockedSprite;
}

void ShopItem::SetUnlock(bool value)
{
    unlockedImage->GetObject().SetActive(value);
    lockedImage->GetObject().SetActive(!value);
}

void ShopItem::OnCreate()
{
    _button = GetObject().GetComponent<Button>();
    _button->onClick.Add(*this, [this] {
        // A finger that dragged the carousel and let go on a tile chose nothing: the carousel settles by itself.
        if (const ScrollView* view = GetObject().GetComponentAbove<ScrollView>(); view && view->WasDragged())
            return;
        Managers::SoundManager::Instance->PlaySfx(Sfx::SlideChoose, 1);
        // SwipeMenu::OnStart fills this in, so a tap before then is heard but moves nothing.
        if (swipeMenu)
            swipeMenu->SetActiveItem(index);
    });
}

void ShopItem::CheckButton() const
{
    ExpectContent(GetObject().GetComponent<Button>() != nullptr, "a Button beside the ShopItem");
}

} // namespace Ui
