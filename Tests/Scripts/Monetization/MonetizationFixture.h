/*
 * Stands in for the ad network and the analytics service, so that the ad managers can be run
 * without either. The fixture registers a factory for each before a run begins. What the managers
 * ask of the network goes into a list with its time, and the test answers in the network's place
 * by sending notices back. Analytics events go into a vector that the fixture owns, so they can
 * still be read once the service that recorded them is gone. Teardown ends the run first, then
 * resets the providers and the static state.
 */
#pragma once

#include "Engine/Core/Clock.h"
#include "Scripts/OldMonet/AdsEventManager.h"
#include "Scripts/OldMonet/AnalyticsController.h"
#include "Scripts/OldMonet/MediationAdsManager.h"
#include "Scripts/OldMonet/RemoteConfigController.h"
#include "Services/Providers.h"
#include "Tests/Services/ServiceRun.h"

#include <map>

namespace Testing {

/// A network that does what the test tells it, and remembers what it was asked.
class ScriptedNetwork final : public Services::AdNetwork {
public:
    struct Call {
        std::string what; ///< "load" or "show".
        Services::AdFormat format;
        double at; ///< Real time.
    };

    std::vector<Call> calls;
    std::map<Services::AdFormat, bool> ready;
    std::map<Services::AdFormat, bool> viewShown; ///< As last asked.
    bool reachable = true;

    void Send(Services::AdFormat format, Services::AdEvent event)
    {
        // Every notice names the unit "unit", whatever unit the manager asked for, and starts with
        // an empty error.
        Services::AdNotice notice{format, event, "unit", Services::AdInfo{"unit", "Scripted", format, 0, "an ad"},
                                  {},     {}};
        if (event == Services::AdEvent::LoadFailed || event == Services::AdEvent::DisplayFailed)
            notice.error = {Services::AdErrorCode::NoFill, "No fill", "Error 1: No fill"};
        Notify(std::move(notice));
    }
    void SendInitialized() { NotifyInitialized(); }

    std::vector<double> TimesOf(const std::string& what, Services::AdFormat format) const
    {
        std::vector<double> times;
        for (const Call& call : calls) {
            if (call.what == what && call.format == format)
                times.push_back(call.at);
        }
        return times;
    }

    void SetSdkKey(const std::string&) override {}
    // The answer comes inside the call itself, so a manager hears that the network is initialized
    // before its own call to Initialize returns.
    void Initialize() override { NotifyInitialized(); }
    void Load(Services::AdFormat format, const std::string&) override { Record("load", format); }
    bool IsReady(Services::AdFormat format, const std::string&) const override
    {
        // The lookup must not insert, since the method is const. A format the test never mentioned
        // counts as not ready.
        return ready.contains(format) && ready.at(format);
    }
    void Show(Services::AdFormat format, const std::string&) override
    {
        Record("show", format);
        // Showing uses the ad up. Load does not make another one ready, so the test has to set the
        // flag again itself.
        ready[format] = false;
    }
    void CreateView(Services::AdFormat, const std::string&, Services::AdViewPosition) override {}
    void SetViewParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetViewPosition(const std::string&, Services::AdViewPosition) override {}
    void SetViewBackground(const std::string&, Engine::Color) override {}
    void StartViewAutoRefresh(const std::string&) override {}
    void ShowView(Services::AdFormat format, const std::string&) override { viewShown[format] = true; }
    void HideView(Services::AdFormat format, const std::string&) override { viewShown[format] = false; }
    float GetAdaptiveBannerHeight(float) const override { return 50; }
    bool IsInternetReachable() const override { return reachable; }

private:
    void Record(const std::string& what, Services::AdFormat format)
    {
        calls.push_back({what, format, Engine::Clock::Get().GetRealTime()});
    }
};

/// Analytics that keeps its events in memory.
class RecordedAnalytics final : public Services::AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<Services::Parameter> parameters;
    };

    // Keeps a reference to the vector, which must therefore outlive the service.
    explicit RecordedAnalytics(std::vector<Event>& events, Services::DependencyStatus status)
        : _events(events), _status(status)
    {
    }
    void LogEvent(const std::string& name, const std::vector<Services::Parameter>& parameters) override
    {
        _events.push_back({name, parameters});
    }
    void SetUserId(const std::string&) override {}

private:
    // Answers at once with the status given at construction, so no frames pass inside the check.
    void StartCheck() override { Answered(_status); }

    std::vector<Event>& _events;
    Services::DependencyStatus _status;
};

/// The managers over a scripted network and recorded analytics, on a bare engine.
class Monetization : public ServiceRun {
protected:
    Monetization()
    {
        Services::Providers::UseAds([this] {
            auto network = std::make_unique<ScriptedNetwork>();
            // The plain pointer is taken before ownership goes to the caller. It is good only
            // while the network lives.
            scripted = network.get();
            return network;
        });
        // The status is read when the factory runs, not here, so a test can still change it before
        // analytics is first used.
        Services::Providers::UseAnalytics(
            [this] { return std::make_unique<RecordedAnalytics>(events, analyticsStatus); });
    }
    ~Monetization() override
    {
        // Both factories capture this fixture, so the run that may call them ends before they are
        // dropped. The configuration values are static and would otherwise leak into the next
        // test.
        EndRun();
        Services::Providers::Reset();
        RemoteConfigController::RestoreDefaults();
        AdsEventManager::Clear();
    }

    /// Analytics ready, and the ad network started and set up.
    MediationAdsManager& StartAds()
    {
        Run();
        AnalyticsController::Instance();
        MediationAdsManager& ads = MediationAdsManager::Instance();
        ads.Initialize();
        RunFrames(2);
        return ads;
    }

    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const auto& event : events)
            names.push_back(event.name);
        return names;
    }

    // Null until the ads factory has run.
    ScriptedNetwork* scripted = nullptr;
    std::vector<RecordedAnalytics::Event> events;
    Services::DependencyStatus analyticsStatus = Services::DependencyStatus::Available;
};

} // namespace Testing
