/*
 * Runs ad networks against an engine on a fixed clock and compares the notices they send with the
 * ones expected. A test subscribes through Listen, asks the network to load, show or close, and
 * then runs frames, since notices are handed over while frames run. The fixture gathers them in
 * one list and counts those that arrive on another thread. LocalAdNetwork is checked for its
 * failure modes, reward countdown, late answers and banners; a small network that calls from a
 * second thread checks the hand-over itself.
 */
#include "Services/Ads/LocalAdNetwork.h"

#include "Tests/Services/ServiceRun.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Services;
using Mode = LocalAdNetwork::Mode;
using ::testing::ElementsAreArray;

namespace {

struct Heard {
    AdFormat format;
    AdEvent event;
    std::string unit;
    double revenue;
    // Revenue is left out, so the 0 in the expected lists is a mere filler: a notice recorded with
    // -1, for want of info, would still match. A test that cares about revenue compares it by
    // itself.
    bool operator==(const Heard& other) const
    {
        return format == other.format && event == other.event && unit == other.unit;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Heard;
// without it a failed comparison would print raw bytes.
void PrintTo(const Heard& heard, std::ostream* out)
{
    *out << NameOf(heard.format) << ' ' << Engine::NameOf(heard.event) << ' ' << heard.unit;
}

class AdNetworkTest : public Testing::ServiceRun {
protected:
    /// A network that hears on the main thread only, and says so when it does not.
    void Listen(AdNetwork& network)
    {
        Run();
        network.Subscribe(
            [this](const AdNotice& notice) {
                offMainThread += std::this_thread::get_id() != main;
                heard.push_back(
                    {notice.format, notice.event, notice.adUnitId, notice.info ? notice.info->revenue : -1});
            },
            [this] { initialized = true; });
    }

    std::vector<Heard> heard;
    bool initialized = false;
    int offMainThread = 0;
    std::thread::id main = std::this_thread::get_id();
};

TEST_F(AdNetworkTest, EachWayOfFailingSendsTheNoticesThatARealNetworkWould)
{
    using enum AdEvent;
    const AdFormat R = AdFormat::Rewarded;
    struct Case {
        Mode mode;
        std::vector<Heard> expected;
        bool reachable;
    };
    for (const auto& [mode, expected, reachable] : {
             Case{Mode::Ready,
                  {{R, Loaded, "r", 0},
                   {R, Displayed, "r", 0},
                   {R, RevenuePaid, "r", 0},
                   {R, RewardReceived, "r", 0},
                   {R, Hidden, "r", 0}},
                  true},
             Case{Mode::NoFill, {{R, LoadFailed, "r", 0}, {R, DisplayFailed, "r", 0}}, true},
             Case{Mode::DisplayFails, {{R, Loaded, "r", 0}, {R, DisplayFailed, "r", 0}}, true},
             Case{Mode::Offline, {{R, LoadFailed, "r", 0}, {R, DisplayFailed, "r", 0}}, false},
         }) {
        SCOPED_TRACE(Engine::NameOf(mode));
        heard.clear();
        LocalAdNetwork network(mode);
        Listen(network);
        network.Initialize();
        // RunFor rounds to whole frames, so the two extra frames keep a time rounded down, or a
        // notice handed over a frame later, from failing the test.
        RunFor(LocalAdNetwork::StartTime + 2 * Frame);
        EXPECT_TRUE(initialized);

        network.Load(R, "r");
        RunFor(LocalAdNetwork::LoadTime + 2 * Frame);
        // DisplayFails fills the request like Ready and breaks at Show; the other two modes have
        // nothing loaded.
        EXPECT_EQ(network.IsReady(R, "r"), mode == Mode::Ready || mode == Mode::DisplayFails);
        network.Show(R, "r");
        // Waited out before Close, so that in Ready mode the reward comes ahead of Hidden. In the
        // failing modes no advertisement is open, and Close must add nothing after DisplayFailed.
        RunFor(LocalAdNetwork::RewardCountdown + 2 * Frame);
        network.Close();
        RunFrames(2);

        EXPECT_THAT(heard, ElementsAreArray(expected));
        EXPECT_EQ(network.IsInternetReachable(), reachable);
        EXPECT_FALSE(network.IsReady(R, "r")) << "a shown advertisement is used up";
        // Needed because Heard's equality skips revenue. A payment notice without info would show
        // up here as -1.
        for (const Heard& notice : heard) {
            if (notice.event == RevenuePaid) {
                EXPECT_EQ(notice.revenue, 0);
            }
        }
        EXPECT_EQ(offMainThread, 0);
    }
}

TEST_F(AdNetworkTest, ARewardedAdvertisementClosedBeforeItsCountdownGrantsNothing)
{
    LocalAdNetwork network;
    Listen(network);
    network.Load(AdFormat::Rewarded, "r");
    RunFor(LocalAdNetwork::LoadTime + 2 * Frame);
    network.Show(AdFormat::Rewarded, "r");
    RunFor(1);
    EXPECT_EQ(network.GetFullScreen(), AdFormat::Rewarded);
    EXPECT_NEAR(network.GetRewardCountdown(), LocalAdNetwork::RewardCountdown - 1, 2 * Frame);
    network.Close();
    // A whole countdown more, so that a reward still pending after Close would have time to arrive
    // and be counted below.
    RunFor(LocalAdNetwork::RewardCountdown);

    EXPECT_EQ(network.GetFullScreen(), std::nullopt);
    EXPECT_EQ(heard.back().event, AdEvent::Hidden);
    EXPECT_EQ(
        std::count_if(heard.begin(), heard.end(), [](const Heard& h) { return h.event == AdEvent::RewardReceived; }),
        0);
}

TEST_F(AdNetworkTest, ALateNetworkLoadsLateAndRewardsAfterTheAdvertisementIsClosed)
{
    using enum AdEvent;
    const AdFormat R = AdFormat::Rewarded;
    constexpr float Lateness = 10;
    // The test keeps a share of the conditions so that it can change them while the network uses
    // them.
    const auto conditions =
        std::make_shared<LocalAdNetwork::Conditions>(LocalAdNetwork::Conditions{Mode::Ready, Lateness});
    LocalAdNetwork network(conditions);
    Listen(network);

    network.Load(R, "r");
    RunFor(LocalAdNetwork::LoadTime + 2 * Frame);
    // A network on time would be ready by now; this one answers ten seconds later, which the next
    // wait covers.
    EXPECT_FALSE(network.IsReady(R, "r"));
    RunFor(Lateness);
    ASSERT_TRUE(network.IsReady(R, "r"));

    // Earned once the countdown is over, and granted long after the player has closed it.
    network.Show(R, "r");
    RunFor(LocalAdNetwork::RewardCountdown + 2 * Frame);
    network.Close();
    RunFrames(2);
    // Lateness holds back the reward but not Hidden, so the two trade places compared with a
    // network on time.
    EXPECT_EQ(heard.back().event, Hidden);
    RunFor(Lateness);
    EXPECT_THAT(heard, ElementsAreArray(std::vector<Heard>{{R, Loaded, "r", 0},
                                                           {R, Displayed, "r", 0},
                                                           {R, RevenuePaid, "r", 0},
                                                           {R, Hidden, "r", 0},
                                                           {R, RewardReceived, "r", 0}}));

    // The next answer follows the conditions as they are by then.
    conditions->mode = Mode::Offline;
    conditions->lateness = 0;
    network.Load(R, "r");
    RunFor(LocalAdNetwork::LoadTime + 2 * Frame);
    EXPECT_EQ(heard.back().event, LoadFailed);
    EXPECT_FALSE(network.IsInternetReachable());
}

TEST_F(AdNetworkTest, ABannerPaysOnceEachTimeItComesIntoSight)
{
    LocalAdNetwork network;
    Listen(network);
    network.ShowView(AdFormat::Banner, "b"); // Before it exists: nothing to show.
    network.CreateView(AdFormat::Banner, "b", AdViewPosition::BottomCenter);
    // Asked for before the view has loaded; it comes into sight, and pays for the first time, once
    // it has.
    network.ShowView(AdFormat::Banner, "b");
    RunFor(LocalAdNetwork::LoadTime + 2 * Frame);
    EXPECT_TRUE(network.IsViewShown(AdFormat::Banner));
    network.HideView(AdFormat::Banner, "b");
    network.ShowView(AdFormat::Banner, "b");
    // The view is already in sight, so this second call must not pay: one payment on loading and
    // one after HideView make two.
    network.ShowView(AdFormat::Banner, "b");
    RunFrames(2);

    using enum AdEvent;
    EXPECT_THAT(heard, ElementsAreArray(std::vector<Heard>{{AdFormat::Banner, Loaded, "b", 0},
                                                           {AdFormat::Banner, RevenuePaid, "b", 0},
                                                           {AdFormat::Banner, RevenuePaid, "b", 0}}));
}

/// A network whose callbacks come on a thread of its own.
class ThreadedNetwork final : public AdNetwork {
public:
    void SendFromAnotherThread(int count)
    {
        // The join means that all calls of Notify have returned before this method does, so the
        // notices are sent and just their delivery is open. The unit holds the index, by which the
        // order is checked.
        std::thread([this, count] {
            for (int i = 0; i < count; ++i)
                Notify({AdFormat::Interstitial, AdEvent::Loaded, std::to_string(i), std::nullopt, {}, {}});
        }).join();
    }

    void SetSdkKey(const std::string&) override {}
    void Initialize() override {}
    void Load(AdFormat, const std::string&) override {}
    bool IsReady(AdFormat, const std::string&) const override { return false; }
    void Show(AdFormat, const std::string&) override {}
    void CreateView(AdFormat, const std::string&, AdViewPosition) override {}
    void SetViewParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetViewPosition(const std::string&, AdViewPosition) override {}
    void SetViewBackground(const std::string&, Engine::Color) override {}
    void StartViewAutoRefresh(const std::string&) override {}
    void ShowView(AdFormat, const std::string&) override {}
    void HideView(AdFormat, const std::string&) override {}
    float GetAdaptiveBannerHeight(float) const override { return 0; }
    bool IsInternetReachable() const override { return true; }
};

TEST_F(AdNetworkTest, CallbacksFromAnotherThreadReachTheGameOnItsMainThreadInOrder)
{
    constexpr int Count = 200;
    ThreadedNetwork network;
    Listen(network);
    network.SendFromAnotherThread(Count);
    EXPECT_TRUE(heard.empty()) << "nothing runs before the next frame";
    // One frame has to deliver the whole backlog, not one notice per frame.
    RunFrames(1);

    ASSERT_EQ(heard.size(), std::size_t(Count));
    for (int i = 0; i < Count; ++i)
        EXPECT_EQ(heard[i].unit, std::to_string(i));
    EXPECT_EQ(offMainThread, 0);
}

TEST_F(AdNetworkTest, CallbacksStillOnTheirWayWhenTheNetworkGoesAreDropped)
{
    auto network = std::make_unique<ThreadedNetwork>();
    Listen(*network);
    network->SendFromAnotherThread(3);
    // The sending thread has ended by now, so three notices are waiting for a frame when their
    // network is destroyed. The next frame must not call the subscriber.
    network.reset();
    RunFrames(1);
    EXPECT_TRUE(heard.empty());
}

TEST(LocalAdNetworkModes, TheDriversNamesAreTheModes)
{
    EXPECT_EQ(LocalAdNetwork::ParseMode("ready"), Mode::Ready);
    EXPECT_EQ(LocalAdNetwork::ParseMode("no-fill"), Mode::NoFill);
    EXPECT_EQ(LocalAdNetwork::ParseMode("display-fails"), Mode::DisplayFails);
    EXPECT_EQ(LocalAdNetwork::ParseMode("offline"), Mode::Offline);
    // Names are matched with their case, and an unknown one gives no mode instead of a default.
    EXPECT_EQ(LocalAdNetwork::ParseMode("Ready"), std::nullopt);
}

} // namespace
