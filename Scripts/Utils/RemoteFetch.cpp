/*
 * Ends a remote configuration fetch and turns loosely typed values into numbers. FinishRemoteFetch
 * goes by the status the service has recorded; the outcome passed in only picks the first log
 * line. The converters give nothing for a value that does not fit, so a caller can tell that from
 * a real zero, while SplitLevels drops bad pieces and keeps the rest.
 */
#include "Scripts/Utils/RemoteFetch.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"

#include <fmt/chrono.h>

#include <charconv>
#include <cmath>
#include <limits>

using namespace Engine;

namespace Utils {
namespace {

std::string FormatTime(std::chrono::system_clock::time_point time)
{
    // The time is written in UTC, so the device's time zone does not alter the text.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

std::optional<int> ParseLevel(std::string_view piece)
{
    constexpr std::string_view Blanks = " \t\n\r\f\v";
    const std::size_t first = piece.find_first_not_of(Blanks);
    // An empty or blank piece ends here, which also keeps `npos` out of the trimming below.
    if (first == std::string_view::npos)
        return std::nullopt;
    piece = piece.substr(first, piece.find_last_not_of(Blanks) - first + 1);
    // One sign at most; the reader takes a minus but not a plus.
    if (piece.starts_with('+') && !piece.substr(1).starts_with('-'))
        piece.remove_prefix(1);
    int level = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), level);
    // The number must use up the whole piece: "12a" stops at the letter and is dropped, as is a
    // number too large for an int.
    if (error != std::errc() || end != piece.data() + piece.size())
        return std::nullopt;
    return level;
}

} // namespace

bool FinishRemoteFetch(Services::RemoteConfigService& service, Services::FetchOutcome outcome)
{
    if (outcome == Services::FetchOutcome::Cancelled)
        Log::Info("Fetch canceled.");
    else if (outcome == Services::FetchOutcome::Failed)
        Log::Info("Fetch encountered an error.");
    else
        Log::Info("Fetch completed successfully!");

    const Services::FetchInfo info = service.GetInfo();
    const std::int64_t frame = Clock::Get().GetFrame();
    switch (info.lastFetchStatus) {
    case Services::FetchStatus::Success:
        service.Activate();
        Log::Info("Remote data loaded and ready (last fetch time {}).{}", FormatTime(info.fetchTime), frame);
        return true;
    case Services::FetchStatus::Failure:
        if (info.failureReason == Services::FetchFailureReason::Throttled)
            Log::Info("Fetch throttled until {}{}", FormatTime(info.throttledEndTime), frame);
        else if (info.failureReason == Services::FetchFailureReason::Error)
            Log::Info("Fetch failed for unknown reason{}", frame);
        return false;
    case Services::FetchStatus::Pending: Log::Info("Latest Fetch call still pending.{}", frame); return false;
    }
    // A status that matches no case above counts as not ready.
    return false;
}

std::optional<float> RemoteFloat(const Services::ConfigValue& value)
{
    double number = 0;
    if (const auto* real = std::get_if<double>(&value))
        number = *real;
    else if (const auto* whole = std::get_if<std::int64_t>(&value))
        number = double(*whole);
    else
        return std::nullopt;
    // Tested before the cast, because converting a double beyond a float's range is undefined;
    // 1e39 gives none.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return float(number);
}

std::optional<int> RemoteInt(const Services::ConfigValue& value)
{
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        // 3000000000 fits the 64-bit value but not an int, and gives none instead of a changed
        // number.
        if (*whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(*whole);
    }
    const auto* real = std::get_if<double>(&value);
    // 8.0 passes and 8.5 does not, since truncating alters it. The range is tested before the
    // cast, which would be undefined for a double no int can hold.
    if (!real || !std::isfinite(*real) || std::trunc(*real) != *real || *real < std::numeric_limits<int>::min() ||
        *real > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*real);
}

std::vector<int> SplitLevels(std::string_view text)
{
    std::vector<int> levels;
    while (true) {
        const std::size_t bar = text.find('|');
        // Without a further bar, `substr` takes all that remains, so the last piece needs no case
        // of its own. "8||x|19" gives 8 and 19, and an empty text gives an empty list.
        if (const auto level = ParseLevel(text.substr(0, bar)))
            levels.push_back(*level);
        if (bar == std::string_view::npos)
            return levels;
        text.remove_prefix(bar + 1);
    }
}

} // namespace Utils
