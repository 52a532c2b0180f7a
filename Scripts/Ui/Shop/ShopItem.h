#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"

namespace Ui {

class SwipeMenu;

/// One tile of the shop's carousel: the skin's picture, locked or not, and a border while it is in front.
class ShopItem final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShopItem>& schema);

    /// Shows or hides the border.
    void SetActive(bool value);
    /// The pictures of its two looks.
    void SetImages(Engine::Picture* unlockedSprite, Engine::Picture* lockedSprite);
    /// The unlocked look, or the locked one.
    void SetUnlock(bool value);

    int skinId = 0;                   ///< The skin it shows.
    int index = 0;                    ///< The skin's place in the table, and the tile's place in the carousel.
    Engine::Ref<SwipeMenu> swipeMenu; ///< Set by the carousel once it starts.

private:
    void OnCreate() override;
    void CheckButton() const;

    Engine::Ref<Engine::Image> borderImage;
    Engine::Ref<Engine::Image> unlockedImage;
    Engine::Ref<Engine::Image> lockedImage;
    Engine::Ref<Engine::Button> _button;
};

} // namespace Ui
