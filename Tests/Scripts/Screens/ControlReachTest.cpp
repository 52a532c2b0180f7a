/*
 * Checks that a ControlReach which has already found a control's rectangle gives the right one
 * again after something that places the control has changed. A small scene is built anew for each
 * change, and one finder is asked before and after it. A second finder, made after the change,
 * supplies the expected answer, so no rectangle is worked out by hand. The changes range from the
 * control's parts, through the control and its parents, up to the screen.
 */
#include "Engine/Ui/ControlReach.h"

#include "App/Settings.h"
#include "Engine/Core/Files.h"
#include "Engine/Media/AudioOutput.h"
#include "Engine/Platform/Device.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace Engine;

namespace {

/// A phone turned on its side, as a window changes its size.
struct Screen final : Device {
    using Device::Device;
    using Device::SetScreenSize;
};

/// A canvas, a strip low on it, and on the strip a control of four parts: one of them off, one with a part of its
/// own, and one without a layout. So hang the coin pill and the enemy strip.
struct Hud {
    // The order of these members matters: Settings() reads data while runtime is being built, and
    // canvas and elsewhere go into a scene reached through World. On destruction the runtime goes
    // before the folder it was given.
    Screen screen{{540, 1170}};
    AudioOutput silence;
    TemporaryFolder data;
    Runtime runtime{Settings(), [](TypeRegistry&) {}};
    Object& canvas = World::Get().GetScene().AddChild(std::make_unique<Object>("Canvas"));
    Object& elsewhere = World::Get().GetScene().AddChild(std::make_unique<Object>("Elsewhere"));
    Object* strip = nullptr;
    Object* control = nullptr;
    Object* icon = nullptr;
    Object* badge = nullptr;
    Object* hidden = nullptr;
    Object* bare = nullptr; ///< It has no layout, and fills the control.

    Hud()
    {
        canvas.AddComponent<Canvas>();
        strip = &Add(canvas, "Strip", {0, 0}, {800, 200});
        strip->GetComponent<Layout>()->anchor = {0.5f, 0};
        // With centred pivots and anchors the control spans -150 to 150 across, and the icon, 80
        // wide at -120, spans -160 to -80. It sticks out by 10, so its changes show in the
        // rectangle. The badge lies within the icon until a change moves or enlarges it.
        control = &Add(*strip, "Control", {-100, -60}, {300, 80});
        control->GetComponent<Layout>()->anchor = {0.5f, 1};
        icon = &Add(*control, "Icon", {-120, 0}, {80, 80});
        badge = &Add(*icon, "Badge", {30, 30}, {20, 20});
        // With the same centring this part would span 155 to 245, past the control's right edge,
        // so switching it on widens the rectangle.
        hidden = &Add(*control, "Hidden", {200, 0}, {90, 90});
        hidden->SetActive(false);
        bare = &control->AddChild(std::make_unique<Object>("Bare"));
    }

    RuntimeSettings Settings() const
    {
        RuntimeSettings settings = App::Settings::Defaults().runtime;
        settings.dataFolder = data.GetPath();
        return settings;
    }

    static Object& Add(Object& parent, std::string name, Vec2 at, Vec2 size)
    {
        Object& added = parent.AddChild(std::make_unique<Object>(std::move(name)));
        added.SetLocalPosition(Vec3{at, 0});
        added.AddComponent<Layout>().size = size;
        return added;
    }
};

// As an array the four numbers can be compared and printed by gtest. The comparison is exact, so
// both finders must arrive at the same floats.
std::array<float, 4> Corners(const Rect& rect)
{
    return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

TEST(ControlReach, AKeptRectangleFollowsEveryChangeThatPlacesTheControl)
{
    // Each name goes into the failure message. Moves are made through several setters, local and
    // world, because each is another way for a kept rectangle to go stale.
    const std::vector<std::pair<const char*, std::function<void(Hud&)>>> changes{
        {"the control moves", [](Hud& hud) { hud.control->SetLocalPosition(Vec3(-90, -60, 0)); }},
        {"a part moves", [](Hud& hud) { hud.icon->SetLocalPosition(Vec3(-150, 0, 0)); }},
        {"a part's part moves", [](Hud& hud) { hud.badge->SetLocalPosition(Vec3(0, 80, 0)); }},
        {"a part grows", [](Hud& hud) { hud.icon->SetLocalScale(Vec3{2}); }},
        {"a part is moved and turned", [](Hud& hud) { hud.icon->SetLocalPlace(Vec3(-300, 0, 0), NoRotation); }},
        {"a part turns", [](Hud& hud) { hud.icon->SetLocalRotation(FromEuler(Vec3(0, 0, 45))); }},
        {"a part is put in the world", [](Hud& hud) { hud.icon->SetPosition(Vec3(-2000, 0, 0)); }},
        {"a part is placed in the world", [](Hud& hud) { hud.icon->SetPlace(Vec3(-2000, 0, 0), NoRotation); }},
        {"the strip moves", [](Hud& hud) { hud.strip->SetLocalPosition(Vec3(0, 300, 0)); }},
        {"the strip hangs elsewhere", [](Hud& hud) { hud.strip->GetComponent<Layout>()->anchor = Vec2(0.5f, 1); }},
        {"the strip's size", [](Hud& hud) { hud.strip->GetComponent<Layout>()->size = Vec2(800, 600); }},
        {"the control's pivot", [](Hud& hud) { hud.control->GetComponent<Layout>()->pivot = Vec2(0, 0); }},
        {"the control's stretch", [](Hud& hud) { hud.control->GetComponent<Layout>()->stretch = Vec2(0.5f, 0); }},
        {"a part's anchor", [](Hud& hud) { hud.icon->GetComponent<Layout>()->anchor = Vec2(0, 0); }},
        {"a part's size", [](Hud& hud) { hud.badge->GetComponent<Layout>()->size = Vec2(200, 200); }},
        {"a part is switched on", [](Hud& hud) { hud.hidden->SetActive(true); }},
        {"a part is switched off", [](Hud& hud) { hud.icon->SetActive(false); }},
        {"a part comes", [](Hud& hud) { Hud::Add(*hud.control, "New", Vec2(600, 0), Vec2(10, 10)); }},
        {"a part goes", [](Hud& hud) { hud.icon->SetParent(hud.elsewhere); }},
        {"a part is given a layout", [](Hud& hud) { hud.bare->AddComponent<Layout>().size = Vec2(900, 10); }},
        {"the control moves to another parent", [](Hud& hud) { hud.control->SetParent(hud.canvas); }},
        {"the strip becomes a canvas", [](Hud& hud) { hud.strip->AddComponent<Canvas>(); }},
        {"the screen", [](Hud& hud) { hud.screen.SetScreenSize(PixelSize(1170, 540)); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        // A new scene each round keeps one change from adding to the last.
        Hud hud;
        ControlReach kept;
        const std::array<float, 4> before = Corners(kept.Find(*hud.control));
        // With nothing changed in between, the second answer must repeat the first.
        EXPECT_EQ(Corners(kept.Find(*hud.control)), before);
        make(hud);
        // This finder has no earlier answer to fall back on. The inequality below guards the test
        // itself: if a change left the rectangle where it was, a stale answer would pass too.
        const std::array<float, 4> after = Corners(ControlReach{}.Find(*hud.control));
        EXPECT_NE(after, before) << "the change should move the rectangle";
        EXPECT_EQ(Corners(kept.Find(*hud.control)), after);
    }
}

} // namespace
