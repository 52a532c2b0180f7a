#include "Services/Analytics/AnalyticsService.h"
#include "Services/RemoteConfig/RemoteConfigService.h"
#include "Tests/Services/ServiceRun.h"

#include <gtest/gtest.h>

#include <thread>

// A device's libraries answer from threads of their own, while the game goes on running frames. Their answers reach
// the game on its main thread, in the order given, and what they wrote before answering is there to be read.

using namespace Services;

namespace {

constexpr int Answers = 500;

/// Answers each check many times over, from its own thread, while the frames run.
class ThreadedAnalytics final : public AnalyticsService {
public:
    ~ThreadedAnalytics() override
    {
        if (_worker.joinable())
            _worker.join();
    }

    void LogEvent(const std::string&, const std::vector<Parameter>&) override {}
    void SetUserId(const std::string&) override {}

private:
    void StartCheck() override
    {
        _worker = std::thread([this] {
            for (int i = 0; i < Answers; ++i) {
                Answered(i % 2 == 0 ? DependencyStatus::Available : DependencyStatus::UnavailableUpdating);
                std::this_thread::yield();
            }
        });
    }

    std::thread _worker;
};

/// Fetches on its own thread: fills its values there, then answers.
class ThreadedRemoteConfig final : public RemoteConfigService {
public:
    ~ThreadedRemoteConfig() override
    {
        if (_worker.joinable())
            _worker.join();
    }

    void SetDefaults(const std::vector<ConfigEntry>&) override {}
    void Activate() override { _active = _fetched; }
    std::optional<ConfigValue> GetValue(const std::string& key) const override
    {
        const auto found = _active.find(key);
        return found == _active.end() ? std::nullopt : std::optional(found->second);
    }
    FetchInfo GetInfo() const override { return {}; }

private:
    void StartFetch() override
    {
        if (_worker.joinable())
            _worker.join();
        _worker = std::thread([this] {
            for (int i = 0; i < Answers; ++i)
                _fetched[fmt::format("key{}", i)] = std::int64_t(i);
            Fetched(FetchOutcome::Completed);
        });
    }

    std::map<std::string, ConfigValue> _fetched;
    std::map<std::string, ConfigValue> _active;
    std::thread _worker;
};

class ThreadedCallbacks : public Testing::ServiceRun {
protected:
    /// Runs frames until `done`, or for ten seconds of real time.
    template <class Condition>
    void RunUntil(Condition done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            RunFrames(1);
    }

    const std::thread::id main = std::this_thread::get_id();
};

TEST_F(ThreadedCallbacks, AnalyticsAnswersComeOnTheMainThreadInOrderWhileFramesRun)
{
    Run();
    ThreadedAnalytics analytics;
    std::vector<DependencyStatus> heard;
    int offMainThread = 0;
    analytics.CheckDependencies([&](DependencyStatus status) {
        heard.push_back(status);
        offMainThread += std::this_thread::get_id() != main;
    });
    RunUntil([&] { return heard.size() == std::size_t(Answers); });

    ASSERT_EQ(heard.size(), std::size_t(Answers));
    for (int i = 0; i < Answers; ++i) {
        EXPECT_EQ(heard[i], i % 2 == 0 ? DependencyStatus::Available : DependencyStatus::UnavailableUpdating)
            << "answer " << i;
    }
    EXPECT_EQ(offMainThread, 0);
}

TEST_F(ThreadedCallbacks, FetchedValuesAreWholeWhenTheFetchAnswers)
{
    Run();
    ThreadedRemoteConfig config;
    for (int fetch = 0; fetch < 5; ++fetch) {
        SCOPED_TRACE(fetch);
        std::optional<FetchOutcome> outcome;
        config.Fetch([&](FetchOutcome fetched) {
            outcome = fetched;
            config.Activate();
        });
        RunUntil([&] { return outcome.has_value(); });
        ASSERT_EQ(outcome, FetchOutcome::Completed);
        EXPECT_EQ(config.GetValue(fmt::format("key{}", Answers - 1)), ConfigValue(std::int64_t(Answers - 1)));
    }
}

TEST_F(ThreadedCallbacks, AnswersStillOnTheirWayWhenTheServiceGoesAreDropped)
{
    Run();
    int heard = 0;
    {
        ThreadedAnalytics analytics;
        analytics.CheckDependencies([&](DependencyStatus) { ++heard; });
    }
    RunFrames(1);
    EXPECT_EQ(heard, 0);
}

} // namespace
