#pragma once

#include "Engine/Scene/Variable.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Panels/Panel.h"

namespace Panels {

/// Comes up after a loss. The first loss of a level offers a retry; later ones offer a revive, or a retry after all.
class LosePanel final : public Panel {
public:
    static void Describe(Engine::Schema<LosePanel>& schema);

    /// Offers a retry after the first loss in a row; after later ones, a revive and a no-thanks that shows late.
    void Show() override;
    /// Gives the bottom of the screen back to the banner.
    void Hide() override;

    /// The retry and no-thanks controls.
    void Retry();
    /// The revive control. The game hides the screen once the revive has been paid for.
    void Revive();

private:
    void OnCreate() override;
    void CheckNoThanksText() const;

    std::vector<Engine::Ref<Engine::Graphic>> titleObjects;
    Engine::Ref<Engine::Button> retryButton;
    Engine::Ref<Engine::Button> reviveButton;
    Engine::Ref<Engine::Button> noThanksButton;
    Engine::IntReference var_LoseCount; ///< Losses in a row of this level, this one included.

    Engine::Ref<Engine::Label> _noThanksText;
};

} // namespace Panels
