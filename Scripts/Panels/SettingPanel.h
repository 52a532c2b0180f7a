#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Panels/Panel.h"

#include <optional>
#include <string_view>

namespace Panels {

/// The settings popup: the music, sound and vibration switches, the privacy policy and the game's version.
class SettingPanel final : public Panel {
public:
    static void Describe(Engine::Schema<SettingPanel>& schema);

    /// The privacy page on `host`, always over https. None unless `host` is a plain host name, such as
    /// "games.example.com": no scheme, port, path, user or address of numbers.
    static std::optional<std::string> GetPrivacyPolicyAddress(std::string_view host);

    /// Writes the version, pops the body in and swaps the banner for the rectangle.
    void Show() override;
    /// Gives the banner its place back.
    void Hide() override;
    /// Opens the privacy page in the system's browser.
    void OpenPrivacy();

private:
    void OnCreate() override;
    void CheckPrivacyHost() const;

    Engine::Ref<Engine::Object> mainObject; ///< The popup's body, which pops in.
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> privacyPolicyButton;
    Engine::Ref<Engine::Label> versionText;
    std::string privacyHost; ///< Whose privacy page it is: the maker's host name, and nothing more.
};

} // namespace Panels
