#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Panels/Panel.h"
#include "Scripts/Ui/Settings/StarButton.h"
#include "Services/Review/StoreReview.h"

#include <optional>

namespace Panels {

/// Asks for a rating after a win. Fewer than four stars is taken as it is; four or five go on to the store's own
/// review. Either way the dialog moves the level flow on once for each showing.
class RateUsPanel final : public Panel {
public:
    static void Describe(Engine::Schema<RateUsPanel>& schema);

    /// The stars as they were left, and only the close control until one is chosen.
    void Show() override;

    /// Lights the stars up to `stars`. Once one is chosen, the dialog is left only by rating.
    void SetStars(int stars);
    /// The rate control.
    void SendRating();

private:
    void OnCreate() override;
    void CheckStars() const;
    void Close();
    /// Gives up on the rating, as a close does.
    void GiveUp();
    Engine::Routine Review();

    std::vector<Engine::Ref<Ui::StarButton>> starButtons; ///< From the first star to the fifth.
    Engine::Ref<Engine::Button> rateButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::BoolReference game_Rated;
    Engine::GameEvent* event_SaveData = nullptr;

    std::unique_ptr<Services::StoreReview> _reviewManager;
    std::optional<Services::ReviewInfo> _playReviewInfo; ///< While its review is on screen.
    int _stars = 0;
    bool _answered = false; ///< The flow has been moved on since the dialog was shown.
};

} // namespace Panels
