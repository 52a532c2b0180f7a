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
        // What may move in front of the backdrop, and screens that cover the world wholly or its upper half.
        Write("Art/Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300">)"
                             R"(<circle cx="150" cy="150" r="140" fill="#20c040"/></svg>)");
        Write("Dot", "name: Dot\ncomponents: [SpriteRenderer: {picture: Art/Dot.svg, order: 5}]\n");
        Write("Ball", "name: Ball\ncomponents:\n  - MeshRenderer:\n      model: {type: Model, paints: {skin: "
                      "\"#e0c0a0\"}, shapes: [{kind: Ball, paint: skin, size: 0.5}]}\n");
        Write("Art/Cover.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400">)"
                               R"(<rect width="400" height="400" fill="#f0d020"/></svg>)");
        Write("Whole", "name: Whole\ncomponents: [Canvas]\nchildren: [{name: Cover, components: [Image: "
                       "{picture: Art/Cover.svg}]}]\n");
        Write("Upper", "name: Upper\ncomponents: [Canvas]\nchildren: [{name: Cover, components: [Layout: {anchor: "
                       "[0.5, 1], pivot: [0.5, 1], stretch: [1, 0.5]}, Image: {picture: Art/Cover.svg}]}]\n");
        Start();
        Place("View");
        shown = &Place("Shown");
        next = &Place("Next");
        next->SetActive(false);
    }

    Bitmap Draw()
    {
        RunFrames(1);
        return DrawAgain();
    }

    /// The same frame.
    Bitmap DrawAgain()
    {
        _renderer.Render();
        return _renderer.ReadScreen();
    }

    std::size_t CountTriangles() const { return _renderer.GetCounts().triangles; }

    /// Until the pictures, drawn elsewhere the first time and one large one at a time, have come and are kept.
    void WaitForBackdrop()
    {
        for (int wait = 0; wait < 800 && (GetPictureBytes() == 0 || _renderer.IsDrawingPictures()); ++wait) {
            Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (int frame = 0; frame < 4; ++frame)
            Draw();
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
    WaitForBackdrop();
    Bitmap before = Draw();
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

TEST_F(DrawnFrames, WhatAScreenCoversWhollyOfTheWorldIsNotDrawnAndTheRestShowsAsItWould)
{
    struct Case {
        const char* screen;
        Vec2 at; ///< Of the dot and the ball, side by side.
        bool hidden;
    };
    for (const auto& [screen, at, hidden] :
         {Case{"Whole", {0, 0}, true}, Case{"Upper", {0, 2.5f}, true}, Case{"Upper", {0, -2.5f}, false}}) {
        SCOPED_TRACE(fmt::format("{} at {}", screen, at.y));
        Object& dot = Place("Dot");
        Object& ball = Place("Ball");
        Object& cover = Place(screen);
        WaitForBackdrop();
        std::size_t coverOnly = 0;
        std::size_t worldOnly = 0;
        for (int frame = 0; frame < 3; ++frame) {
            // Drawn anew in each frame, as what moves is.
            dot.SetLocalPosition({at.x - 0.5f + 0.1f * float(frame), at.y, 0});
            ball.SetLocalPosition({at.x + 0.5f, at.y + 0.1f * float(frame), 0});
            const Bitmap covered = Draw();
            const std::size_t drawn = CountTriangles();
            cover.SetActive(false);
            const Bitmap bare = DrawAgain();
            worldOnly = CountTriangles();
            cover.SetActive(true);
            dot.SetActive(false);
            ball.SetActive(false);
            DrawAgain();
            coverOnly = CountTriangles();
            dot.SetActive(true);
            ball.SetActive(true);
            EXPECT_EQ(drawn, hidden ? coverOnly : coverOnly + worldOnly);

            // Below the cover, the world as it is without it; on the cover, its colour alone.
            const PixelSize size = covered.GetSize();
            const auto pixelOf = [&](const Bitmap& bitmap, int x, int y) {
                return bitmap.GetPixels()[std::size_t(y) * std::size_t(size.x) + std::size_t(x)];
            };
            constexpr glm::u8vec4 CoverColour{0xf0, 0xd0, 0x20, 0xff};
            const int coverBottom = std::string_view(screen) == "Whole" ? 0 : size.y / 2 + 1;
            for (int y = 0; y < size.y; y += 3) {
                for (int x = 0; x < size.x; x += 3) {
                    if (y < coverBottom - 2) {
                        ASSERT_EQ(pixelOf(covered, x, y), pixelOf(bare, x, y)) << x << ", " << y;
                    } else if (y > coverBottom) {
                        ASSERT_EQ(pixelOf(covered, x, y), CoverColour) << x << ", " << y;
                    }
                }
            }
        }
        EXPECT_GT(worldOnly, 0u) << "the world draws something of its own";
        dot.Destroy();
        ball.Destroy();
        cover.Destroy();
    }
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
