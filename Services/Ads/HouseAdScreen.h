#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/Ui/Label.h"
#include "Services/Ads/AdNetwork.h"

#include <optional>
#include <string>

namespace Services {

/// The house advertisements on the screen, over everything the game draws: a banner at the bottom, a medium rectangle
/// above it, and one full-screen advertisement at a time. It stands where a real network's own views would, so the
/// game never knows it is there. Its look is content: "Screens/HouseAds".
class HouseAdScreen {
public:
    static constexpr const char* Template = "Screens/HouseAds";

    /// Needs a running engine with the content.
    HouseAdScreen();
    ~HouseAdScreen();
    HouseAdScreen(const HouseAdScreen&) = delete;
    HouseAdScreen& operator=(const HouseAdScreen&) = delete;

    void ShowView(AdFormat format, bool shown);
    /// `showing` picks which skin it offers, so that one advertisement follows another with a new one.
    void ShowFullScreen(AdFormat format, int showing);
    void HideFullScreen();
    /// Whole seconds left before the reward, or none once it is granted.
    void SetRewardCountdown(std::optional<int> seconds);

    /// Whether a press at that pixel lands on an advertisement that is up.
    bool Covers(const Engine::Vec2& pixel) const;
    bool IsOnClose(const Engine::Vec2& pixel) const;
    /// The middle of the close control, while a full-screen advertisement is up.
    std::optional<Engine::Vec2> FindClose() const;
    /// Drawn pressed while the player holds it.
    void HoldClose(bool held);

private:
    Engine::Object& Part(const std::string& path) const;

    Engine::Ref<Engine::Object> _root;
    Engine::Ref<Engine::Object> _banner;
    Engine::Ref<Engine::Object> _mrec;
    Engine::Ref<Engine::Object> _fullScreen;
    Engine::Ref<Engine::Object> _close;
    Engine::Ref<Engine::Label> _kind;
    Engine::Ref<Engine::Label> _countdown;
};

} // namespace Services
