/*
 * Draws the house advertisements from one content template, instantiated once and kept across
 * scenes. The constructor finds the main parts by name and throws if one is missing; later calls
 * switch those parts on and off, set their labels or test a pixel against their frames. What is up
 * is recorded only in the parts themselves. Once `_root` is empty, the public methods change
 * nothing and report no hit.
 */
#include "Services/Ads/HouseAdScreen.h"

#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/Template.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Layout.h"

#include <fmt/format.h>

using namespace Engine;

namespace Services {
namespace {

constexpr int SkinsOnOffer = 3; ///< Pictures "Skin0" and on below the full-screen advertisement.
constexpr float HeldScale = 0.92f;

} // namespace

HouseAdScreen::HouseAdScreen()
{
    World& world = World::Get();
    Object& root = AssetLibrary::Get().Load<Engine::Template>(Template).Instantiate(world.GetScene());
    world.KeepAcrossScenes(root);
    _root = &root;
    _banner = &Part("Banner");
    _mrec = &Part("MRec");
    _fullScreen = &Part("Ad");
    _close = &Part("Close");
    _kind = Part("Kind").GetComponent<Label>();
    _countdown = Part("Countdown").GetComponent<Label>();
    if (!_kind || !_countdown)
        throw ContentError(fmt::format("{}: expected a Label on \"Kind\" and on \"Countdown\"", Template));
}

HouseAdScreen::~HouseAdScreen()
{
    if (_root)
        _root->Destroy();
}

void HouseAdScreen::ShowView(AdFormat format, bool shown)
{
    // Any format other than Banner switches the medium rectangle.
    if (_root)
        (format == AdFormat::Banner ? _banner : _mrec)->SetActive(shown);
}

void HouseAdScreen::ShowFullScreen(AdFormat format, int showing)
{
    if (!_root)
        return;
    // The skins take turns: showing 1 activates Skin1, 2 Skin2, 3 Skin0, and 4 Skin1 again. A skin
    // that the template lacks throws here, not in the constructor.
    for (int skin = 0; skin < SkinsOnOffer; ++skin)
        Part(fmt::format("Skin{}", skin)).SetActive(skin == showing % SkinsOnOffer);
    _kind->SetText(format == AdFormat::Rewarded ? "REWARDED AD" : "AD");
    _countdown->GetObject().SetActive(format == AdFormat::Rewarded);
    // An advertisement closed while the control was held leaves it drawn small, so each new one
    // starts at full size.
    HoldClose(false);
    _fullScreen->SetActive(true);
}

void HouseAdScreen::HideFullScreen()
{
    if (_root)
        _fullScreen->SetActive(false);
}

void HouseAdScreen::SetRewardCountdown(std::optional<int> seconds)
{
    if (_root)
        _countdown->SetText(seconds ? fmt::format("REWARD IN {}", *seconds) : std::string("REWARD GRANTED!"));
}

bool HouseAdScreen::Covers(const Vec2& pixel) const
{
    if (!_root)
        return false;
    // An inactive part does not count, so a hidden banner lets the press through.
    for (const Ref<Object>& part : {_fullScreen, _banner, _mrec}) {
        if (part->IsActive() && UiFrame::Of(*part).Contains(pixel))
            return true;
    }
    return false;
}

bool HouseAdScreen::IsOnClose(const Vec2& pixel) const
{
    return _root && _close->IsActive() && UiFrame::Of(*_close).Contains(pixel);
}

std::optional<Vec2> HouseAdScreen::FindClose() const
{
    if (!_root || !_close->IsActive())
        return std::nullopt;
    return UiFrame::Of(*_close).GetScreenCenter();
}

void HouseAdScreen::HoldClose(bool held)
{
    if (_root)
        _close->SetLocalScale(Vec3{held ? HeldScale : 1});
}

Object& HouseAdScreen::Part(const std::string& name) const
{
    Object* part = _root->FindBelow(name);
    if (!part)
        throw ContentError(fmt::format("{}: expected an object \"{}\"", Template, name));
    return *part;
}

} // namespace Services
