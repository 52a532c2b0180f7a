/*
 * Runs the settings popup and opens the privacy page. The page's address is built from a host name
 * in the loaded content, which must pass a strict check of its form; the same function serves the
 * check after loading and the press itself, so the two cannot disagree. Show and Hide also swap
 * the banner and the rectangle advertisement.
 */
#include "Scripts/Panels/SettingPanel.h"

#include "Engine/Core/Log.h"
#include "Engine/Loading/FieldReader.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Platform/Device.h"
#include "Engine/Timing/Tween.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/OldMonet/AdsUtility.h"

#include <algorithm>

using namespace Engine;

namespace Panels {
namespace {

constexpr float BodyStartScale = 0.2f;
constexpr float BodyPopTime = 0.4f;
// The limits that the domain name system sets for a whole name and for one label.
constexpr std::size_t MostHostLength = 253;
constexpr std::size_t MostLabelLength = 63;
constexpr const char* PrivacyPath = "/privacy-policy";

bool IsHostLabel(std::string_view label)
{
    // The ranges are compared directly because std::isalnum depends on the locale. Letters outside
    // ASCII are refused.
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    };
    // The test for an empty label must come first, as front and back are undefined on an empty
    // view. "my-game" passes; "-game" and "game-" do not.
    return !label.empty() && label.size() <= MostLabelLength && label.front() != '-' && label.back() != '-' &&
           std::ranges::all_of(label, isAllowed);
}

/// Letters, digits and inner hyphens, in two or more labels between dots, and a last label that is not a number.
bool IsPlainHostName(std::string_view host)
{
    if (host.empty() || host.size() > MostHostLength)
        return false;
    int dots = 0;
    std::string_view last;
    // Takes one label in each round and counts a dot only when another label has to follow.
    // "games.example.com" gives three labels and two dots. A doubled dot or one at the end leaves
    // an empty label, which is refused.
    for (std::string_view rest = host;; ++dots) {
        const std::size_t dot = rest.find('.');
        last = rest.substr(0, dot);
        if (!IsHostLabel(last))
            return false;
        if (dot == std::string_view::npos)
            break;
        rest.remove_prefix(dot + 1);
    }
    // A bare "localhost" has no dot and fails. An address of numbers fails because its last label
    // is all digits.
    return dots >= 1 && !std::ranges::all_of(last, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void SettingPanel::Describe(Schema<SettingPanel>& schema)
{
    schema.Field("mainObject", &SettingPanel::mainObject).Required();
    schema.Field("closeButton", &SettingPanel::closeButton).Required();
    schema.Field("privacyPolicyButton", &SettingPanel::privacyPolicyButton).Required();
    schema.Field("versionText", &SettingPanel::versionText).Required();
    schema.Field("privacyHost", &SettingPanel::privacyHost).Required();
    schema.Operation("OpenPrivacy", &SettingPanel::OpenPrivacy);
    schema.AfterLoad(&SettingPanel::CheckPrivacyHost);
}

std::optional<std::string> SettingPanel::GetPrivacyPolicyAddress(std::string_view host)
{
    if (!IsPlainHostName(host))
        return std::nullopt;
    // The check lets no slash, colon or at sign through, so the host cannot bring in a path, a
    // port or a user of its own.
    return fmt::format("https://{}{}", host, PrivacyPath);
}

void SettingPanel::Show()
{
    versionText->SetText(fmt::format("VERSION {}", VERSION));
    Panel::Show();
    // The first tween takes no time and sets the small size from which the second one springs to
    // full size.
    mainObject->TweenScale(Vec3{BodyStartScale}, 0);
    mainObject->TweenScale(Vec3{1}, BodyPopTime).SetEase(Ease::OutBack);
    AdsUtility::SetMrecVisibility(true);
    AdsUtility::SetBannerVisibility(false);
}

void SettingPanel::Hide()
{
    Panel::Hide();
    AdsUtility::SetMrecVisibility(false);
    AdsUtility::SetBannerVisibility(true);
}

void SettingPanel::OpenPrivacy()
{
    // The host was checked when the screen was read, but an address handed to the system is checked again.
    const std::optional<std::string> address = GetPrivacyPolicyAddress(privacyHost);
    // Nothing is handed to the system without an address; the press ends with a log entry.
    if (!address) {
        Log::Error("Not a plain host name for the privacy policy: \"{}\"", privacyHost);
        return;
    }
    Log::Info("Open privacy policy: {}", *address);
    if (!Device::Get().OpenUrl(*address))
        Log::Warning("No browser opened the privacy policy");
}

void SettingPanel::OnCreate()
{
    closeButton->onClick.Add(*this, [this] {
        Hide();
        Managers::SoundManager::Instance->PlayClickSound(false);
    });
    privacyPolicyButton->onClick.Add(*this, [this] { OpenPrivacy(); });
}

void SettingPanel::CheckPrivacyHost() const
{
    ExpectContent(GetPrivacyPolicyAddress(privacyHost).has_value(),
                  "\"privacyHost\" to be a plain host name, such as games.example.com");
}

} // namespace Panels
