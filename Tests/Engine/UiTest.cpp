#include "Engine/Graphics/DrawList.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Platform/Input.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Tests/Engine/EngineFixture.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace EngineTests {
namespace {

/// A button that fills the screen on the back canvas; on the front one a small button in the middle, a bare panel
/// that takes the pointer at the bottom left, and rectangles hung on the corners and edges.
class Ui : public EngineTest {
protected:
    explicit Ui(PixelSize screen = Testing::Headless::PhoneSize) : EngineTest(screen)
    {
        Write("Back", R"(
name: Back
components: [Canvas, GraphicRaycaster]
children:
  - {name: Wide, components: [Graphic: {takesPointer: true}, Button]}
)");
        Write("Front", R"(
name: Front
components: [Canvas: {order: 1}, GraphicRaycaster]
children:
  - {name: Small, components: [Layout: {size: [200, 200]}, Graphic: {takesPointer: true}, Button]}
  - name: Panel
    components: [Layout: {anchor: [0, 0], pivot: [0, 0], size: [300, 300]}, Graphic: {takesPointer: true}]
  - name: Corner
    components: [Layout: {anchor: [1, 1], pivot: [1, 1], size: [200, 100]}]
    children:
      - {name: Inner, components: [Layout: {anchor: [0, 0.5], pivot: [0, 0.5], size: [100, 100]}]}
  - {name: Strip, components: [Layout: {anchor: [0.5, 0], pivot: [0.5, 0], size: [0, 100], stretch: [1, 0]}]}
)");
        Write("Events", "name: Events\ncomponents: [EventSystem]\n");
        Start();
        Place("Events");
        Place("Back");
        front = &Place("Front");
        for (const char* name : {"Wide", "Small"}) {
            Object& object = *GetScene().FindBelow(name);
            object.GetComponent<Button>()->onClick.Add(object, [this, name] { clicks.emplace_back(name); });
        }
    }

    void Tap(const Vec2& press, const Vec2& release)
    {
        Input::Get().PressPointer(press);
        RunFrames(1);
        Input::Get().MovePointer(release);
        RunFrames(1);
        Input::Get().ReleasePointer();
        RunFrames(1);
    }

    struct Frame {
        const char* name;
        Vec2 center; ///< In pixels from the bottom left.
        Vec2 size;   ///< In pixels.
    };

    void ExpectFrames(const std::vector<Frame>& frames) const
    {
        for (const Frame& each : frames) {
            SCOPED_TRACE(each.name);
            const UiFrame frame = UiFrame::Of(*front->FindBelow(each.name));
            const Vec2 center = frame.GetScreenCenter();
            EXPECT_NEAR(center.x, each.center.x, 1e-3f);
            EXPECT_NEAR(center.y, each.center.y, 1e-3f);
            const Vec2 size = frame.rect.GetSize() * frame.pose.scale.x;
            EXPECT_NEAR(size.x, each.size.x, 1e-3f);
            EXPECT_NEAR(size.y, each.size.y, 1e-3f);
        }
    }

    Object* front = nullptr;
    std::vector<std::string> clicks;
};

/// Wider than the canvas is made for: the canvas is then as tall as it is made, and wider.
class UiOnASquareScreen : public Ui {
protected:
    UiOnASquareScreen() : Ui({1080, 1080}) {}
};

TEST_F(Ui, APressAndReleaseOverOneButtonClickIt)
{
    const Vec2 middle{270, 585};
    const Vec2 top{400, 1000};
    const Vec2 onPanel{50, 50};
    struct Case {
        const char* what;
        Vec2 press;
        Vec2 release;
        bool smallInteractable;
        std::vector<std::string> clicks;
    };
    const std::vector<Case> cases{
        {"the front button over the back one", middle, middle, true, {"Small"}},
        {"the back button where nothing covers it", top, top, true, {"Wide"}},
        {"a panel in front, which takes the press", onPanel, onPanel, true, {}},
        {"a release off the pressed button", middle, top, true, {}},
        {"a release on another button", top, middle, true, {}},
        {"a front button that cannot be pressed, which still covers", middle, middle, false, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        clicks.clear();
        GetScene().FindBelow("Small")->GetComponent<Button>()->interactable = each.smallInteractable;
        Tap(each.press, each.release);
        EXPECT_EQ(clicks, each.clicks);
    }
}

TEST_F(Ui, ALayoutHangsItsRectangleOnAPointOfItsParents)
{
    // The phone shows 1080 by 2340 units, at half a pixel each.
    ExpectFrames({
        {"Corner", {490, 1145}, {100, 50}},
        {"Inner", {465, 1145}, {50, 50}},
        {"Strip", {270, 25}, {540, 50}},
        {"Small", {270, 585}, {100, 100}},
    });
}

TEST_F(UiOnASquareScreen, ALayoutHangsItsRectangleOnAPointOfItsParents)
{
    // The square shows 1920 by 1920 units, at 0.5625 pixels each.
    ExpectFrames({
        {"Corner", {1023.75f, 1051.875f}, {112.5f, 56.25f}},
        {"Strip", {540, 28.125f}, {1080, 56.25f}},
        {"Small", {540, 540}, {112.5f, 112.5f}},
    });
}

TEST_F(Ui, AScreenDrawnAheadWantsThePicturesItWouldShowUntilItHasOpenedAndClosed)
{
    for (const char* name : {"Art/Frame.svg", "Art/Hidden.svg"})
        Write(name,
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64"/></svg>)");
    // Faded out, as a screen is before it opens: its pictures are wanted all the same, but not one switched off.
    Write("Later", R"(
name: Later
dormant: true
components: [Canvas: {order: 2}]
children:
  - {name: Frame, components: [Layout: {size: [400, 400]}, Image: {picture: Art/Frame.svg, color: "#ffffff00"}]}
  - {name: Hidden, active: false, components: [Image: {picture: Art/Hidden.svg}]}
)");
    Object& later = Place("Later");
    RunFrames(1);
    const Picture* frame = &AssetLibrary::Get().Load<Picture>("Art/Frame.svg");
    DrawList list;
    Canvas::DrawAll(list);
    const std::size_t shown = list.GetFlats().size();
    EXPECT_THAT(list.GetWanted(), testing::IsEmpty());

    Canvas::DrawAhead(later);
    Canvas::DrawAll(list);
    ASSERT_EQ(list.GetWanted().size(), 1U);
    const Paint wanted = list.GetWanted().front();
    EXPECT_EQ(wanted.source, frame);
    EXPECT_EQ(list.GetFlats().size(), shown) << "drawn ahead is not drawn";

    // On, but faded out still as it begins to fade in, it draws nothing and goes on wanting its picture.
    later.SetActive(true);
    Canvas::DrawAll(list);
    EXPECT_EQ(list.GetFlats().size(), shown);
    EXPECT_THAT(list.GetWanted(), testing::ElementsAre(wanted));
    // The same paint as it is drawn with, so that what was made ready is what the screen asks for.
    later.FindBelow("Frame")->GetComponent<Image>()->color = White;
    Canvas::DrawAll(list);
    ASSERT_EQ(list.GetFlats().size(), shown + 1);
    EXPECT_EQ(list.GetFlats().back().paint, wanted);
    // Closed, it wants nothing more until it is asked for again.
    later.SetActive(false);
    Canvas::DrawAll(list);
    EXPECT_THAT(list.GetWanted(), testing::IsEmpty());
    Canvas::DrawAhead(later);
    Canvas::DrawAll(list);
    EXPECT_THAT(list.GetWanted(), testing::ElementsAre(wanted));
}

} // namespace
} // namespace EngineTests
