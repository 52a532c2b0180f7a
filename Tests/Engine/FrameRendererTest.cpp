#include "Engine/Graphics/FrameRenderer.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderTexture.h"
#include "Engine/Platform/GlSurface.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Tests/Engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace Engine;

namespace EngineTests {
namespace {

bool Same(const Bitmap& one, const Bitmap& other)
{
    return one.GetSize() == other.GetSize() && std::ranges::equal(one.GetPixels(), other.GetPixels());
}

/// A still camera before a backdrop of one layer that reaches well past the screen, as a map's does, and another
/// map's backdrop beside it, off.
class DrawnFrames : public EngineTest {
protected:
    DrawnFrames()
    {
        for (const auto& [name, colour] : {std::pair{"Shown", "#c03020"}, {"Next", "#2040c0"}}) {
            Write(fmt::format("Art/{}.svg", name),
                  fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2000" height="2000">)"
                              R"(<rect width="2000" height="2000" fill="{}"/><circle cx="1000" cy="1000" r="300"/>)"
                              R"(</svg>)",
                              colour));
            Write(name, fmt::format("name: {0}\nchildren:\n  - {{name: Layer, components: [SpriteRenderer: "
                                    "{{picture: Art/{0}.svg, order: -100}}]}}\n",
                                    name));
        }
        Write("View", "name: View\ncomponents: [Camera: {size: 5}]\n");
        Start();
        Place("View");
        shown = &Place("Shown");
        next = &Place("Next");
        next->SetActive(false);
    }

    Bitmap Draw()
    {
        RunFrames(1);
        _renderer.Render();
        return _renderer.ReadScreen();
    }

    std::size_t GetPictureBytes() const { return _renderer.GetPictureBytes(); }

    Object* shown = nullptr;
    Object* next = nullptr;

private:
    std::unique_ptr<GlSurface> _surface = GlSurface::OpenOffscreen(Testing::Headless::PhoneSize);
    FrameRenderer _renderer;
};

TEST_F(DrawnFrames, WhileAnotherBackdropIsMadeReadyTheShownOneKeepsItsPaintingAndLetsItsPicturesGo)
{
    // Its picture is drawn elsewhere the first time, and comes in a few frames later.
    for (int wait = 0; wait < 400 && GetPictureBytes() == 0; ++wait) {
        Draw();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Bitmap before = Draw();
    for (int frame = 0; frame < 3; ++frame)
        before = Draw();
    const std::size_t one = GetPictureBytes();
    ASSERT_GT(one, 0u);

    // The other is drawn elsewhere and goes in by bands over these frames, while the shown one's painting is laid
    // again as it was.
    Camera::DrawBackdropAhead(*next);
    std::size_t most = 0;
    for (int frame = 0; frame < 200; ++frame) {
        ASSERT_TRUE(Same(Draw(), before)) << "frame " << frame;
        most = std::max(most, GetPictureBytes());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_LT(most, one * 3 / 2) << "two backdrops held at once";

    // Shown in its turn, it was ready, and the first is gone.
    shown->SetActive(false);
    next->SetActive(true);
    const Bitmap after = Draw();
    EXPECT_EQ(GetPictureBytes(), one);
    const glm::u8vec4 corner = after.GetPixels().front();
    EXPECT_LT(corner.r, corner.b);
    shown->SetActive(true);
    next->SetActive(false);
    EXPECT_TRUE(Same(Draw(), before)) << "the first comes back as it was";
}

/// A ball seen by a camera of its own, far from the world, up and to the right of its picture, which an image shows
/// in the middle of the screen, over the world's blue.
class PictureFrames : public EngineTest {
protected:
    PictureFrames()
    {
        Write("Models/Ball", R"(type: Model
paints: {skin: "#ffcc00"}
shapes:
  - {kind: Ball, paint: skin, size: [0.8, 0.8, 0.8]}
)");
        Write("View", "name: View\ncomponents: [Camera: {size: 5, background: \"#2040c0\"}]\n");
        Write("Stage", R"(name: Stage
at: [100, 0]
children:
  - {name: Ball, at: [0.5, 0.5], components: [MeshRenderer: {model: Models/Ball}]}
  - {name: Eye, components: [Camera: {size: 1, background: "#00000000", subject: Stage}]}
)");
        Write("Shown", R"(name: Shown
components: [Canvas]
children:
  - {name: Image, components: [Layout: {size: [400, 400]}, RawImage]}
)");
        Start();
        Place("View");
        Object& stage = Place("Stage");
        Object& shown = Place("Shown");
        stage.GetChildren()[1]->GetComponent<Camera>()->target = &_picture;
        image = &*shown.GetChildren()[0];
        image->GetComponent<RawImage>()->texture = &_picture;
    }

    Bitmap Draw()
    {
        RunFrames(1);
        _renderer.Render();
        return _renderer.ReadScreen();
    }

    Object* image = nullptr;

private:
    std::unique_ptr<GlSurface> _surface = GlSurface::OpenOffscreen(Testing::Headless::PhoneSize);
    FrameRenderer _renderer;
    RenderTexture _picture{PixelSize{160}};
};

TEST_F(PictureFrames, ACamerasPictureShowsItsModelsWhereTheyAreInItAndNothingElse)
{
    // Only where the picture's models are is it drawn on the screen: the rest of it is clear.
    const Bitmap screen = Draw();
    const UiFrame frame = UiFrame::Of(*image);
    const Vec2 middle = frame.GetScreenCenter();
    const Vec2 half = frame.rect.GetSize() * Vec2{frame.pose.scale} / 2.0f;
    const auto at = [&](const Vec2& share) {
        const PixelSize pixel{middle + share * half};
        return screen.GetPixels()[std::size_t(pixel.y) * std::size_t(screen.GetSize().x) + std::size_t(pixel.x)];
    };
    for (const auto& [share, ball] : {std::pair{Vec2{0.5f, 0.5f}, true},
                                      {Vec2{0.3f, 0.6f}, true},
                                      {Vec2{-0.5f, -0.5f}, false},
                                      {Vec2{0.5f, -0.5f}, false},
                                      {Vec2{-0.5f, 0.5f}, false},
                                      {Vec2{0}, false}}) {
        SCOPED_TRACE(fmt::format("at {}, {} of the image", share.x, share.y));
        const glm::u8vec4 pixel = at(share);
        EXPECT_EQ(pixel.r > pixel.b, ball) << int(pixel.r) << " " << int(pixel.g) << " " << int(pixel.b);
    }
}

} // namespace
} // namespace EngineTests
