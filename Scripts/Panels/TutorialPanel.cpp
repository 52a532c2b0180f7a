/*
 * Pops in a card with a tutorial video, lets the player send it to a corner, and keeps it hung
 * there. Show looks up the player that PlayVideo starts once the pop is over, and the close
 * control appears after 2 s. Pressing it starts the flight in MoveToClosePosition, and
 * HangInCorner fixes the card in place when the flight ends. Hide stops the video.
 */
#include "Scripts/Panels/TutorialPanel.h"

#include "Engine/Timing/Tween.h"
#include "Engine/Ui/Layout.h"
#include "Scripts/AimController.h"
#include "Scripts/Utils/Util.h"

using namespace Engine;

namespace Panels {
namespace {

constexpr float PopStartScale = 0.2f;
constexpr float PopTime = 0.4f;
constexpr float CloseDelay = 2;
constexpr float CloseGrowTime = 0.3f;
constexpr float FlyTime = 0.3f;

Engine::VideoPlayer* FindPlayer(Video video)
{
    return Managers::VideoManager::Instance().GetVideoPlayer(video);
}

} // namespace

void TutorialPanel::Describe(Schema<TutorialPanel>& schema)
{
    schema.Field("video", &TutorialPanel::video);
    schema.Field("container", &TutorialPanel::container).Required();
    schema.Field("closeButton", &TutorialPanel::closeButton).Required();
    schema.Field("closePosition", &TutorialPanel::closePosition).Required();
    schema.Field("bg", &TutorialPanel::bg).Required();
}

// Looks the player up afresh instead of using _videoPlayer, so it can be asked before the first
// Show.
bool TutorialPanel::ready() const
{
    const Engine::VideoPlayer* player = FindPlayer(video);
    return player && player->IsPrepared();
}

void TutorialPanel::OnCreate()
{
    closeButton->onClick.Add(*this, [this] { MoveToClosePosition(); });
}

void TutorialPanel::Show()
{
    Panel::Show();
    // Has to be set before the pop ends, as PlayVideo does nothing without a player.
    _videoPlayer = FindPlayer(video);

    Object& close = closeButton->GetObject();
    close.SetActive(false);
    close.TweenScale(Vec3{0}, 0);

    // Shown again after a retry, it pops up where it was left: in its corner.
    container->TweenScale(Vec3{PopStartScale}, 0);
    container->TweenScale(Vec3{1}, PopTime).SetEase(Ease::OutBack).OnComplete([self = Ref(this)] {
        if (self)
            self->PlayVideo();
    });

    Utils::Util::ActionDelay(
        [close = Ref(&close), image = Ref(closeButton->GetObject().GetComponent<Graphic>())] {
            if (!close)
                return;
            close->SetActive(true);
            close->TweenScale(Vec3{1}, CloseGrowTime);
            if (image)
                image->TweenAlpha(1, CloseGrowTime);
        },
        CloseDelay);
}

void TutorialPanel::PlayVideo()
{
    if (!_videoPlayer)
        return;
    // The screen may be inactive and is still found. It is given the player before playback
    // starts.
    if (auto* screen = container->GetComponentBelow<VideoImage>(Search::IncludeInactive))
        screen->player = _videoPlayer;
    _videoPlayer->Play();
}

// The control goes away first, so that it cannot start a second flight. The end point is worked
// out once, at the start. Aiming is allowed at once, not after the 0.3 s of flight.
void TutorialPanel::MoveToClosePosition()
{
    closeButton->GetObject().SetActive(false);

    const Vec3 from = container->GetLocalPosition();
    Tween::Between(*container, from, from + WayToCorner(), FlyTime, [card = Ref(container)](const Vec3& position) {
        card->SetLocalPosition(position);
    }).OnComplete([self = Ref(this)] {
        if (self)
            self->HangInCorner();
    });

    AimController::Instance->ActiveAim();
    moving = true;
    bg->SetActive(false);
}

// Both centres are taken into the parent's space and subtracted, so the parent's own position
// cancels out. Under a parent neither turned nor scaled, a card at (500, 900) and a corner at
// (800, 1500) give (300, 600, 0).
Vec3 TutorialPanel::WayToCorner() const
{
    // The two may hang on different anchors, so the way is measured on the screen.
    const Pose& toParent = UiFrame::Of(*container->GetParent()).pose;
    return toParent.ToLocal(Vec3{UiFrame::Of(*closePosition).GetScreenCenter(), 0}) -
           toParent.ToLocal(Vec3{UiFrame::Of(*container).GetScreenCenter(), 0});
}

// The way is measured again after the anchor has changed, which makes up for any shift the new
// anchor causes. If either object has no Layout, the card stays where the flight left it.
void TutorialPanel::HangInCorner()
{
    // Hung where the corner is, the card stays in it when the screen changes its shape.
    Layout* card = container->GetComponent<Layout>();
    const Layout* corner = closePosition->GetComponent<Layout>();
    if (!card || !corner)
        return;
    card->anchor = corner->anchor;
    container->SetLocalPosition(container->GetLocalPosition() + WayToCorner());
}

void TutorialPanel::Hide()
{
    Panel::Hide();
    // There is no player if the card was never shown or its video was not found.
    if (_videoPlayer)
        _videoPlayer->Stop();
}

} // namespace Panels
