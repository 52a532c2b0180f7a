#include "Scripts/Utils/RemoteFetch.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"

#include <fmt/chrono.h>

using namespace Engine;

namespace Utils {
namespace {

std::string FormatTime(std::chrono::system_clock::time_point time)
{
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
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
    return false;
}

} // namespace Utils
