/*
 * Opens the settings screen in the running game and checks its version text, advertisements,
 * switches and privacy page, then tests the rule for privacy host names on its own. Each switch is
 * followed through the variable it flips, the mark it draws, the event it raises, the field it
 * saves and the sound, music or vibration it gates. Those effects are read from the recording
 * device, audio and network, whose counts keep growing, so several tests note a count first and
 * compare with it later. The last test starts a game on an altered copy of the content and expects
 * it to be rejected.
 */
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Managers/VibrateManager.h"
#include "Scripts/Panels/SettingPanel.h"
#include "Tests/Scripts/Settings/SettingsStage.h"

#include <regex>

using namespace Engine;
using Testing::SettingsStage;

namespace {

class Settings : public SettingsStage {
protected:
    /// From the home screen, as a player opens it.
    void Open()
    {
        ASSERT_TRUE(Game().Tap("Home/Setting"));
        // Lets the body finish popping in, which takes less than 0.45 s, before the controls are
        // used.
        RunFor(0.5);
        ASSERT_TRUE(IsUp());
    }

    static bool IsUp() { return Find("Ui", "Settings").IsActive(); }
    // A switch shows its state by the opacity of its image: 1 when on, 0 when off.
    static float MarkOf(std::string_view control) { return Find("Settings", control).GetComponent<Image>()->color.a; }
};

// Ties together the three names of one setting: the control on the screen, the variable that holds
// it while the game runs, and the field in the saved record.
struct Switch {
    const char* control;
    const char* setting;
    const char* saved;
};
constexpr std::array Switches{Switch{"MusicSwitch", "setting_MusicEnable", "MusicEnable"},
                              Switch{"SoundSwitch", "setting_SoundEnable", "SoundEnable"},
                              Switch{"VibrateSwitch", "setting_VibrateEnable", "VibrateEnable"}};

TEST_F(Settings, TheHomeControlOpensItWithTheVersionAndTheRectangleInPlaceOfTheBanner)
{
    Start();
    // The map gives false for a format that was never shown, so this also fails if the banner was
    // never asked for.
    ASSERT_TRUE(Network().shown[Services::AdFormat::Banner]);
    ASSERT_TRUE(Game().Tap("Home/Setting"));
    const Object& body = Find("Settings", "Body");
    // Read straight after the tap, while the body is still small. Any wait before this line would
    // let it grow past 0.6.
    EXPECT_LT(body.GetLocalScale().x, 0.6f) << "the body pops in";
    RunFor(0.45);
    EXPECT_FLOAT_EQ(body.GetLocalScale().x, 1);

    const std::string version = Find("Settings", "Version").GetComponent<Label>()->GetText();
    // The whole text must match, so "VERSION 1.2.3" passes, while "VERSION 1.2" or anything after
    // the last number fails.
    EXPECT_TRUE(std::regex_match(version, std::regex("VERSION [0-9]+\\.[0-9]+\\.[0-9]+"))) << version;
    EXPECT_TRUE(Network().shown[Services::AdFormat::MRec]);
    EXPECT_FALSE(Network().shown[Services::AdFormat::Banner]);

    const int clicks = Audio().clicks;
    ASSERT_TRUE(Game().Tap("Settings/Close"));
    EXPECT_FALSE(IsUp());
    EXPECT_EQ(Audio().clicks, clicks + 1) << "the back click";
    EXPECT_FALSE(Network().shown[Services::AdFormat::MRec]);
    EXPECT_TRUE(Network().shown[Services::AdFormat::Banner]);
    EXPECT_TRUE(CanPress("Home/Setting"));
}

TEST_F(Settings, ASwitchFlipsItsSettingAndItsMarkAndToldEachTime)
{
    Start();
    Open();
    for (const Switch& control : Switches) {
        SCOPED_TRACE(control.control);
        // Made anew for each switch, so it starts from zero and its two taps must give exactly two
        // changes.
        const auto changes = Count("event_SettingChange");
        EXPECT_EQ(MarkOf(control.control), 1);
        ASSERT_TRUE(Game().Tap(fmt::format("Settings/{}", control.control)));
        EXPECT_FALSE(Setting(control.setting).Get());
        EXPECT_EQ(MarkOf(control.control), 0);
        ASSERT_TRUE(Game().Tap(fmt::format("Settings/{}", control.control)));
        EXPECT_TRUE(Setting(control.setting).Get());
        EXPECT_EQ(MarkOf(control.control), 1);
        EXPECT_EQ(*changes, 2);
    }
}

TEST_F(Settings, TheSwitchesGateTheMusicTheSoundAndTheHaptics)
{
    Start();
    Open();
    // The baseline for the checks below: a later start would mean that the track began again
    // instead of being resumed.
    ASSERT_EQ(Audio().musicStarts, 1);

    ASSERT_TRUE(Game().Tap("Settings/MusicSwitch"));
    EXPECT_EQ(Audio().musicPauses, 1);
    ASSERT_TRUE(Game().Tap("Settings/MusicSwitch"));
    EXPECT_EQ(Audio().musicResumes, 1) << "the music goes on where it was paused";
    EXPECT_EQ(Audio().musicStarts, 1);

    // The click follows the change: none as the sound goes off, one as it comes back.
    const int clicks = Audio().clicks;
    // The count stays level through this tap and the next, and rises by one when the sound is
    // switched back on. That last click shows that the setting changes before the click asks
    // whether it may play.
    ASSERT_TRUE(Game().Tap("Settings/SoundSwitch"));
    EXPECT_EQ(Audio().clicks, clicks);
    ASSERT_TRUE(Game().Tap("Settings/VibrateSwitch"));
    EXPECT_EQ(Audio().clicks, clicks) << "no click of any control while the sound is off";
    ASSERT_TRUE(Game().Tap("Settings/SoundSwitch"));
    EXPECT_EQ(Audio().clicks, clicks + 1);

    // The vibrate switch was turned off above, while the sound was being tested, and is still off
    // here. The manager is called directly, so no control has to be found that vibrates.
    Managers::VibrateManager::Instance->Vibrate(HapticPreset::LightImpact);
    EXPECT_EQ(Phone().vibrations, 0);
    ASSERT_TRUE(Game().Tap("Settings/VibrateSwitch"));
    Managers::VibrateManager::Instance->Vibrate(HapticPreset::LightImpact);
    EXPECT_EQ(Phone().vibrations, 1);
}

TEST_F(Settings, ASwitchIsStoredAsItFlipsAndShownAsStoredNextTime)
{
    Start();
    Open();
    for (const Switch& control : Switches) {
        ASSERT_TRUE(Game().Tap(fmt::format("Settings/{}", control.control)));
        // Reads the file again after each tap, so a value held only in memory would not pass.
        EXPECT_FALSE(Saved().at(control.saved).get<bool>())
            << control.saved << " is written before anything else saves";
    }

    // Starts from a fresh record in which only the sound is off. The flips made above must not
    // show through, so the other two marks are back at 1.
    Start(RateLevel - 1, [](GameData& save) { save.SoundEnable = false; });
    Open();
    EXPECT_EQ(MarkOf("MusicSwitch"), 1);
    EXPECT_EQ(MarkOf("SoundSwitch"), 0);
    EXPECT_EQ(MarkOf("VibrateSwitch"), 1);
}

TEST_F(Settings, ThePrivacyPageOpensOverHttpsOnTheConfiguredHost)
{
    Start();
    Open();
    ASSERT_TRUE(Game().Tap("Settings/Privacy"));
    // Compares the whole list, so a second page opened by the same press would fail as well. The
    // recording device only notes the address and opens nothing.
    EXPECT_EQ(Phone().pages, std::vector<std::string>{"https://blinkblade.example/privacy-policy"});
}

TEST(PrivacyHost, OnlyAPlainHostNameMakesAnAddress)
{
    // Accepted hosts may have several labels, hyphens inside a label, digits and capitals. The
    // address repeats the host as written, without changing its case.
    for (const char* host : {"blinkblade.example", "privacy.games-studio.co.uk", "A1.Example", "x1.io"}) {
        SCOPED_TRACE(host);
        EXPECT_EQ(Panels::SettingPanel::GetPrivacyPolicyAddress(host), fmt::format("https://{}/privacy-policy", host));
    }
    // A label in a host name may have at most 63 characters, so 64 is the shortest one that is too
    // long.
    const std::string longLabel(64, 'a');
    // Each entry breaks one rule: no dot at all, a scheme, path, port, user, query or fragment
    // added, a hyphen at the edge of a label, an empty label, a numeric address, or a character
    // that a host name cannot hold. The answer must be no address at all, not a repaired one.
    for (const std::string& host : {std::string(""),
                                    std::string("localhost"),
                                    std::string("http://evil.example"),
                                    std::string("evil.example/x"),
                                    std::string("evil.example:8080"),
                                    std::string("me@evil.example"),
                                    std::string("evil.example?q=1"),
                                    std::string("evil.example#top"),
                                    std::string("-evil.example"),
                                    std::string("evil-.example"),
                                    std::string("evil..example"),
                                    std::string(".evil.example"),
                                    std::string("evil.example."),
                                    std::string("10.0.0.1"),
                                    std::string("evil example"),
                                    std::string("evil.example\n"),
                                    std::string("evil.example;ls"),
                                    std::string("ev%69l.example"),
                                    std::string("\"evil.example\""),
                                    std::string("évil.example"),
                                    longLabel + ".example"}) {
        SCOPED_TRACE(host);
        EXPECT_EQ(Panels::SettingPanel::GetPrivacyPolicyAddress(host), std::nullopt);
    }
}

TEST(PrivacyHost, ABadHostInTheScreenIsAContentError)
{
    // The content is copied first, so the shipped files stay as they are while the copy is
    // altered.
    TemporaryFolder content;
    const std::filesystem::path shipped = App::Settings::Defaults().runtime.contentFolder;
    std::filesystem::copy(shipped, content.GetPath(), std::filesystem::copy_options::recursive);
    const std::filesystem::path screen = content.GetPath() / "Screens" / "Setting.yaml";
    std::string text = ReadFile(screen);
    const std::string shippedHost = "privacyHost: blinkblade.example";
    // Stops here with a plain failure if the shipped line has changed. Otherwise replace would be
    // given npos as its position and throw.
    ASSERT_NE(text.find(shippedHost), std::string::npos);
    text.replace(text.find(shippedHost), shippedHost.size(), "privacyHost: \"evil.example/phish\"");
    // The stream is a temporary, closed at the end of this statement, so the new text is on disk
    // before the game reads it.
    std::ofstream(screen) << text;

    // This test has no fixture, so it makes its own device, audio and data folder. They are
    // declared before the game and so outlive it.
    Testing::RecordingDevice device;
    Testing::RecordingAudio audio;
    TemporaryFolder data;
    RuntimeSettings settings = App::Settings::Defaults().runtime;
    settings.contentFolder = content.GetPath();
    settings.dataFolder = data.GetPath();
    try {
        // Both the construction and the frames stand inside the try, because the error may come
        // from either.
        Driver::Playtest game(settings, 60, false);
        game.RunFrames(600);
        FAIL() << "the screen was read";
    } catch (const ContentError& error) {
        // The message must name both the field and the file, so that whoever edits the content can
        // find the mistake.
        EXPECT_NE(std::string(error.what()).find("privacyHost"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Setting.yaml"), std::string::npos) << error.what();
    }
}

} // namespace
