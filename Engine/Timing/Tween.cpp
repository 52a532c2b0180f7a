/*
 * Advances each tween by the game time since its start, and applies the eased share until the
 * length is reached. Completion runs the callback, then resumes the awaiting sequence; a kill
 * stops that sequence instead. Ended tweens stay in the list until the update's final sweep.
 */
#include "Engine/Timing/Tween.h"

#include "Engine/Core/Clock.h"
#include "Engine/Timing/Scheduler.h"

#include <utility>

namespace Engine {

Tween& Tween::Start(const Referable& target, float seconds, std::function<void(float)> apply)
{
    Tween& tween = *Tweens::Get()._tweens.emplace_back(std::make_unique<Tween>());
    tween._target = &target;
    tween._start = Clock::Get().GetGameTime();
    tween._seconds = seconds;
    // With no length the end value is set now, but completion waits for the next advance, so a
    // callback or awaiter can still be attached.
    if (seconds > 0)
        tween._apply = std::move(apply);
    else
        apply(1);
    return tween;
}

Tween& Tween::SetEase(Ease ease)
{
    _ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action)
{
    _onComplete = std::move(action);
    return *this;
}

void Tween::Kill()
{
    _ended = true;
    if (Sequence* waiting = _awaitedBy.Get())
        waiting->Stop();
}

void Tween::AwaitedBy(Sequence& sequence)
{
    // Awaiting a completed tween does not suspend, so one that has ended here was killed.
    if (_ended) {
        sequence.Stop();
        return;
    }
    _awaitedBy = &sequence;
    // Stays set when the reference expires, which tells a lost awaiter from none at all.
    _isAwaited = true;
}

void Tween::Advance()
{
    if (!_target || (_isAwaited && (!_awaitedBy || _awaitedBy->HasEnded())))
        Kill();
    if (_ended)
        return;

    const auto elapsed = float(Clock::Get().GetGameTime() - _start);
    _ended = elapsed >= _seconds;
    if (_apply)
        _apply(_ended ? 1 : Evaluate(_ease, elapsed / _seconds));
    if (!_ended)
        return;
    _completed = true;
    if (_onComplete)
        _onComplete();
    if (Sequence* waiting = std::exchange(_awaitedBy, {}).Get(); waiting && !waiting->HasEnded())
        Scheduler::Resume(*waiting);
}

void Tweens::Update()
{
    // Those that a completion starts wait for the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i)
        _tweens[i]->Advance();
    std::erase_if(_tweens, [](const auto& tween) { return tween->_ended; });
}

} // namespace Engine
