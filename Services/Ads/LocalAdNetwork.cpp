/*
 * Plays the part of an advertisement network inside the game. Requests change a small record per
 * format and unit id, and most answers come later from timers on real time, which `Pump` runs and
 * which re-posts itself while any are left. Every answer leaves through `Notify`, so the
 * subscriber never hears it inside the call that caused it. At most one full-screen advertisement
 * is up, held in `_onScreen`; while it is drawn it stops game time and takes the pointer until
 * `Close`.
 */
#include "Services/Ads/LocalAdNetwork.h"

#include "Engine/Core/Clock.h"
#include "Engine/Loading/AssetLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Services {

std::string NameOf(AdFormat format)
{
    switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::MRec: return "mrec";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app_open";
    }
    return "unknown";
}

LocalAdNetwork::~LocalAdNetwork()
{
    // This object became the pointer taker only when the screen was made, so only then is there
    // something to take back.
    if (_screen)
        Engine::Input::Get().SetPointerTaker(nullptr);
}

std::optional<LocalAdNetwork::Mode> LocalAdNetwork::ParseMode(std::string_view text)
{
    if (text == "ready")
        return Mode::Ready;
    if (text == "no-fill")
        return Mode::NoFill;
    if (text == "display-fails")
        return Mode::DisplayFails;
    if (text == "offline")
        return Mode::Offline;
    return std::nullopt;
}

std::optional<AdFormat> LocalAdNetwork::GetFullScreen() const
{
    return _onScreen ? std::optional(_onScreen->format) : std::nullopt;
}

float LocalAdNetwork::GetRewardCountdown() const
{
    if (!_onScreen || _onScreen->format != AdFormat::Rewarded || _onScreen->rewarded)
        return 0;
    // The reward comes with the first pump after `rewardAt`, so for a moment the time can be past
    // with nothing granted; the clamp gives 0 then, not a negative rest.
    return float(std::max(0.0, _onScreen->rewardAt - Engine::Clock::Get().GetRealTime()));
}

void LocalAdNetwork::Close()
{
    if (!_onScreen)
        return;
    // The state is emptied before `Hidden` is sent, and the copy keeps the format and unit id for
    // that notice. A pending reward timer stays queued and finds its showing gone.
    const OnScreen closed = *std::exchange(_onScreen, std::nullopt);
    if (_screen) {
        _screen->HideFullScreen();
        Engine::Clock::Get().SetTimeScale(_timeScaleBelow);
    }
    // Without this, a press begun on the old close control could close the next advertisement on
    // release.
    _pressing = _pressedClose = false;
    Send(closed.format, AdEvent::Hidden, closed.adUnitId);
}

std::optional<Engine::Vec2> LocalAdNetwork::FindCloseControl() const
{
    return _onScreen && _screen ? _screen->FindClose() : std::nullopt;
}

bool LocalAdNetwork::IsViewShown(AdFormat format) const
{
    // Units of one format share one place on the screen, so one that qualifies is enough.
    return std::any_of(_units.begin(), _units.end(), [&](const auto& entry) {
        return entry.first.first == format && entry.second.isView && entry.second.loaded && entry.second.visible;
    });
}

void LocalAdNetwork::Initialize()
{
    // Lateness is read when the wait begins: 2 seconds of it make the network ready after 2.5.
    After(StartTime + _conditions->lateness, [this] { NotifyInitialized(); });
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId)
{
    Unit& unit = _units[{format, adUnitId}];
    // A repeated request is dropped without a notice; the load already running, or the one that
    // ended, has its own.
    if (unit.loading || unit.loaded)
        return;
    StartLoad(format, adUnitId);
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const
{
    const auto unit = _units.find({format, adUnitId});
    return unit != _units.end() && unit->second.loaded && !unit->second.isView;
}

void LocalAdNetwork::Show(AdFormat format, const std::string& adUnitId)
{
    Unit& unit = _units[{format, adUnitId}];
    // A unit refused because another advertisement is up stays loaded and can be shown later.
    if (!unit.loaded || unit.isView || _onScreen) {
        SendFailure(format, AdEvent::DisplayFailed, adUnitId,
                    Fail(AdErrorCode::NotReady, "No advertisement of this unit is ready to show"));
        return;
    }
    // A shown advertisement is used up, whether or not it could be seen.
    unit.loaded = false;
    if (GetMode() == Mode::DisplayFails) {
        SendFailure(format, AdEvent::DisplayFailed, adUnitId,
                    Fail(AdErrorCode::DisplayFailed, "The advertisement could not be displayed"));
        return;
    }
    const int showing = ++_showings;
    // Must be set before `ShowCountdown`, which reads it. `rewardAt` is filled for every format
    // but used only for a rewarded one.
    _onScreen = OnScreen{format, adUnitId, showing, Engine::Clock::Get().GetRealTime() + RewardCountdown};
    if (HouseAdScreen* screen = GetScreen()) {
        screen->ShowFullScreen(format, showing);
        ShowCountdown();
        // The phone would stop the game beneath a full-screen advertisement.
        _timeScaleBelow = Engine::Clock::Get().GetTimeScale();
        // The pace is saved just before it is stopped. As a second advertisement is refused above,
        // the saved value is never the 0 set here. The timers run on real time and go on
        // regardless.
        Engine::Clock::Get().SetTimeScale(0);
    }
    Send(format, AdEvent::Displayed, adUnitId);
    PayImpression(format, adUnitId);
    if (format == AdFormat::Rewarded)
        After(RewardCountdown, [this, showing] { Reward(showing); });
}

void LocalAdNetwork::Reward(int showing)
{
    // The timer of a closed advertisement must not pay for the next. If showing 1 is closed after
    // 2 seconds and showing 2 opens at 3, the first timer fires at 5, sees number 2 and stops;
    // showing 2 still has 3 seconds to go.
    if (!_onScreen || _onScreen->showing != showing)
        return;
    _onScreen->rewarded = true;
    ShowCountdown();
    // Built now, because `_onScreen` may be empty by the time a late notice goes out.
    AdNotice notice{AdFormat::Rewarded,
                    AdEvent::RewardReceived,
                    _onScreen->adUnitId,
                    Describe(AdFormat::Rewarded, _onScreen->adUnitId),
                    {},
                    {"coins", 1}};
    // Earned is earned: a late reward comes even if the player has closed the advertisement by then.
    if (const float lateness = _conditions->lateness; lateness > 0)
        After(lateness, [this, notice = std::move(notice)] { Notify(notice); });
    else
        Notify(std::move(notice));
}

void LocalAdNetwork::CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition /*position*/)
{
    Unit& unit = _units[{format, adUnitId}];
    if (unit.isView)
        return;
    unit.isView = true;
    StartLoad(format, adUnitId);
    // Views are drawn only on a screen that exists, and `UpdateView` does not make one.
    GetScreen();
}

void LocalAdNetwork::StartViewAutoRefresh(const std::string& adUnitId)
{
    for (auto& [key, unit] : _units) {
        // The id comes without a format, so a banner and a rectangle with the same id both start.
        // The `refreshing` flag keeps a second call from adding a second chain of timers.
        if (key.second != adUnitId || !unit.isView || unit.refreshing)
            continue;
        unit.refreshing = true;
        After(RefreshTime, [this, format = key.first, adUnitId] { Refresh(format, adUnitId); });
    }
}

void LocalAdNetwork::ShowView(AdFormat format, const std::string& adUnitId)
{
    // A view that has not been made yet stays unmade: the manager applies its wish again when it makes it.
    const auto found = _units.find({format, adUnitId});
    if (found == _units.end() || !found->second.isView || found->second.visible)
        return;
    found->second.visible = true;
    UpdateView(format);
    // A view still loading is paid for when its load ends, in `StartLoad`. The early return for a
    // visible view keeps repeated calls from paying twice.
    if (found->second.loaded)
        PayImpression(format, adUnitId);
}

void LocalAdNetwork::HideView(AdFormat format, const std::string& adUnitId)
{
    const auto found = _units.find({format, adUnitId});
    if (found != _units.end())
        found->second.visible = false;
    // The place stays active if another unit of this format is still loaded and visible.
    UpdateView(format);
}

AdInfo LocalAdNetwork::Describe(AdFormat format, const std::string& adUnitId) const
{
    return {adUnitId, NetworkName, format, 0,
            fmt::format("{} advertisement of unit {} from {}, 0 USD", NameOf(format), adUnitId, NetworkName)};
}

AdError LocalAdNetwork::Fail(AdErrorCode code, std::string message)
{
    // Composed before `message` is moved away. The number is the code's place in its enum, so
    // NoFill gives "Error 1: No fill".
    std::string description = fmt::format("Error {}: {}", int(code), message);
    return {code, std::move(message), std::move(description)};
}

void LocalAdNetwork::Send(AdFormat format, AdEvent event, const std::string& adUnitId, bool withInfo)
{
    AdNotice notice{format, event, adUnitId, std::nullopt, {}, {}};
    if (withInfo)
        notice.info = Describe(format, adUnitId);
    Notify(std::move(notice));
}

void LocalAdNetwork::SendFailure(AdFormat format, AdEvent event, const std::string& adUnitId, AdError error)
{
    AdNotice notice{format, event, adUnitId, std::nullopt, std::move(error), {}};
    if (event == AdEvent::DisplayFailed)
        notice.info = Describe(format, adUnitId);
    Notify(std::move(notice));
}

void LocalAdNetwork::StartLoad(AdFormat format, const std::string& adUnitId)
{
    _units[{format, adUnitId}].loading = true;
    After(LoadTime + _conditions->lateness, [this, format, adUnitId] {
        Unit& unit = _units[{format, adUnitId}];
        unit.loading = false;
        // The mode is read when the load ends, so a change made during the wait already decides
        // this load.
        const Mode mode = GetMode();
        if (mode == Mode::NoFill) {
            SendFailure(format, AdEvent::LoadFailed, adUnitId, Fail(AdErrorCode::NoFill, "No fill"));
        } else if (mode == Mode::Offline) {
            SendFailure(format, AdEvent::LoadFailed, adUnitId, Fail(AdErrorCode::NoNetwork, "No internet connection"));
        } else {
            // Set before `UpdateView`, which counts only loaded views. The failures above leave
            // the flag alone, so a view keeps what it had.
            unit.loaded = true;
            if (unit.isView)
                UpdateView(format);
            Send(format, AdEvent::Loaded, adUnitId);
            if (unit.isView && unit.visible)
                PayImpression(format, adUnitId);
        }
    });
}

void LocalAdNetwork::Refresh(AdFormat format, const std::string& adUnitId)
{
    // A refresh that fails leaves the last advertisement in the view, as a network's does.
    if (!_units[{format, adUnitId}].loading)
        StartLoad(format, adUnitId);
    // The next round is set even when this one found a load still running, as with a lateness of
    // 29, where a load takes 30.5 seconds against a refresh time of 30.
    After(RefreshTime, [this, format, adUnitId] { Refresh(format, adUnitId); });
}

void LocalAdNetwork::PayImpression(AdFormat format, const std::string& adUnitId)
{
    Send(format, AdEvent::RevenuePaid, adUnitId);
}

void LocalAdNetwork::After(float seconds, std::function<void()> run)
{
    _timers.push_back({Engine::Clock::Get().GetRealTime() + seconds, std::move(run)});
    // One pump at most is on its way. While `Pump` runs its timers the flag is still set, so a
    // timer that calls `After` only adds to the list.
    if (!_pumping) {
        _pumping = true;
        _pump.Post([this] { Pump(); });
    }
}

void LocalAdNetwork::Pump()
{
    const double now = Engine::Clock::Get().GetRealTime();
    // In the order they fall due; a timer that a timer starts waits for a later pump.
    std::vector<Timer> due;
    // Waiting timers move to the front and due ones to the back. At time 10, dues of 12, 9, 11, 8
    // become 12, 11, 9, 8; the last two are taken out and run as 8, 9. They leave `_timers` before
    // running because a timer may add to that list.
    std::stable_partition(_timers.begin(), _timers.end(), [&](const Timer& timer) { return timer.due > now; });
    const auto firstDue =
        std::find_if(_timers.begin(), _timers.end(), [&](const Timer& timer) { return timer.due <= now; });
    std::move(firstDue, _timers.end(), std::back_inserter(due));
    _timers.erase(firstDue, _timers.end());
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    for (const Timer& timer : due)
        timer.run();

    // Judged after the timers have run, so that those they added keep the pump going.
    _pumping = !_timers.empty();
    if (_pumping)
        _pump.Post([this] { Pump(); });
    ShowCountdown();
}

HouseAdScreen* LocalAdNetwork::GetScreen()
{
    // Content of a test's own may have no advertisements to draw.
    if (_drawn && !_screen && !Engine::AssetLibrary::Get().Find(HouseAdScreen::Template))
        _drawn = false;
    if (_drawn && !_screen) {
        _screen = std::make_unique<HouseAdScreen>();
        // Done once, together with the screen, so `OnPointer` can rely on `_screen`.
        Engine::Input::Get().SetPointerTaker(this);
    }
    return _screen.get();
}

void LocalAdNetwork::UpdateView(AdFormat format)
{
    if (_screen)
        _screen->ShowView(format, IsViewShown(format));
}

void LocalAdNetwork::ShowCountdown()
{
    if (!_screen || !_onScreen || _onScreen->format != AdFormat::Rewarded)
        return;
    // Rounded up, so 4.2 seconds read as 5 and the last fraction still reads as 1.
    _screen->SetRewardCountdown(_onScreen->rewarded ? std::nullopt
                                                    : std::optional(int(std::ceil(GetRewardCountdown()))));
}

bool LocalAdNetwork::TakesPress(const Engine::Vec2& pixel) const
{
    // A full-screen advertisement takes a press anywhere, even beside its parts.
    return _screen && (_onScreen || _screen->Covers(pixel));
}

void LocalAdNetwork::OnPointer(const Engine::Vec2& pixel, bool isDown)
{
    // A press on a banner or a rectangle only keeps it from the game.
    if (!_onScreen)
        return;
    const bool onClose = _screen->IsOnClose(pixel);
    // Only the first report of a press decides where it began; sliding onto the control later does
    // not count.
    if (isDown && !_pressing)
        _pressedClose = onClose;
    _pressing = isDown;
    _screen->HoldClose(isDown && _pressedClose && onClose);
    // Closing takes a press that both began and ended on the control. A release elsewhere clears
    // the mark and leaves the advertisement up.
    if (!isDown && std::exchange(_pressedClose, false) && onClose)
        Close();
}

} // namespace Services
