/*
 * Covers the screen during a level change. Play switches the object on and starts a routine that
 * fades in the background and then the title, holds, runs the load callback, waits a moment more
 * and fades both out. The number taken from `_sequences` travels with the routine to Hide, which
 * lets an older run find out that a newer one has begun. The picture is chosen from the level id
 * both in Prepare and again at each showing.
 */
#include "Scripts/Ui/LevelTransfer.h"

#include "Engine/Timing/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Utils/Util.h"

using namespace Engine;

namespace Ui {
namespace {

constexpr float TitleZoom = 5;
constexpr float TimeAfterLoad = 0.1f;

} // namespace

void LevelTransfer::Describe(Schema<LevelTransfer>& schema)
{
    schema.Field("data", &LevelTransfer::data);
    schema.Field("titleImage", &LevelTransfer::titleImage).Required();
    schema.Field("bgImage", &LevelTransfer::bgImage).Required();
    schema.Field("showDuration", &LevelTransfer::showDuration).AtLeast(0);
    schema.Field("closeDuration", &LevelTransfer::closeDuration).AtLeast(0);
    schema.Field("var_ResourceLevelId", &LevelTransfer::var_ResourceLevelId).Required();
}

void LevelTransfer::Prepare()
{
    SetBgImage();
    Canvas::DrawAhead(GetObject());
}

void LevelTransfer::Play(float idleTime, std::function<void()> loadAction)
{
    GetObject().SetActive(true);
    StartRoutine(DoPlay(idleTime, std::move(loadAction), ++_sequences));
}

Routine LevelTransfer::DoPlay(float idleTime, std::function<void()> loadAction, int sequence)
{
    Show();
    // Both fades fit inside `showDuration`, so the load starts behind a full cover: with 0.3 and
    // an idle time of 1, after about 1.3 seconds.
    co_await Seconds(showDuration + idleTime);
    if (loadAction)
        loadAction();
    co_await Seconds(TimeAfterLoad);
    Hide(sequence);
}

void LevelTransfer::Show()
{
    SetBgImage();
    bgImage->color.a = titleImage->color.a = 0;
    titleImage->GetObject().SetLocalScale(_titleScale * TitleZoom);

    const float half = showDuration / 2;
    // The title waits for the background to be opaque; each gets half the time, 0.15 of the
    // default 0.3 seconds.
    bgImage->TweenAlpha(1, half).OnComplete([title = titleImage, scale = _titleScale, half] {
        title->TweenAlpha(1, half);
        title->GetObject().TweenScale(scale, half).SetEase(Ease::OutBack);
    });
}

void LevelTransfer::Hide(int sequence)
{
    bgImage->TweenAlpha(0, closeDuration);
    titleImage->TweenAlpha(0, closeDuration);
    titleImage->GetObject().TweenScale(_titleScale * TitleZoom, closeDuration).OnComplete([self = Ref(this), sequence] {
        // A later sequence is still running: switching off would stop it before its load.
        if (self && self->_sequences == sequence)
            self->GetObject().SetActive(false);
    });
}

void LevelTransfer::SetBgImage() const
{
    // With no data the image keeps the picture it has.
    if (!data.empty())
        bgImage->picture = data[Utils::Util::GetMapIndex(var_ResourceLevelId.Get(), data.size())]->bgSprite;
}

} // namespace Ui
