#pragma once

#include "Engine/Media/VideoPlayer.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Managers/VideoManager.h"
#include "Scripts/Panels/Panel.h"

namespace Panels {

/// The card that plays a tutorial video at the start of a tutorial level. Once the player closes it, it flies to a
/// corner, where the video goes on playing until the level is done with it.
class TutorialPanel final : public Panel {
public:
    static void Describe(Engine::Schema<TutorialPanel>& schema);

    /// Its video is ready to start at once. A video that is missing or could not be read is never ready.
    bool ready() const;

    /// Pops the card in, plays the video once it is up, and shows the close control a little later.
    void Show() override;
    /// Takes the card away and stops its video.
    void Hide() override;
    /// The close control: the card goes to its corner, and the player may aim from now on.
    void MoveToClosePosition();

    bool moving = false; ///< The player has closed the card.

private:
    void OnCreate() override;
    void PlayVideo();
    /// From the card's middle to the corner's, in the card's parent.
    Engine::Vec3 WayToCorner() const;
    void HangInCorner();

    Video video = Video::Video1;
    Engine::Ref<Engine::Object> container;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Object> closePosition;
    Engine::Ref<Engine::Object> bg;

    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
};

} // namespace Panels
