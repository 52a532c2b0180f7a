#include "Engine/Graphics/Gl/FlatPass.h"

#include "Engine/Platform/GlSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Engine;

namespace EngineTests {
namespace {

/// A picture given as its pixels.
class Pixels final : public TextureSource {
public:
    explicit Pixels(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    Bitmap Rasterise(float) const override { return _bitmap; }

private:
    Bitmap _bitmap;
};

constexpr PixelSize PictureSize{320, 320};

/// A backdrop's near layer: solid up to a skyline that rises and falls, clear above, with a soft edge between.
Bitmap MakeSkyline()
{
    Bitmap bitmap(PictureSize);
    for (int y = 0; y < PictureSize.y; ++y) {
        for (int x = 0; x < PictureSize.x; ++x) {
            const int skyline = 140 + (x * 7 % 90);
            const auto alpha = std::uint8_t(y < skyline ? 255 : y < skyline + 3 ? 100 : 0);
            const auto shade = std::uint8_t(x * 3 % 200 * alpha / 255);
            bitmap.At(x, y) = {shade, std::uint8_t(alpha / 2), std::uint8_t(alpha / 3), alpha};
        }
    }
    return bitmap;
}

/// A far layer that shows everywhere, half of it see-through.
Bitmap MakeHaze()
{
    Bitmap bitmap(PictureSize);
    for (int y = 0; y < PictureSize.y; ++y) {
        for (int x = 0; x < PictureSize.x; ++x) {
            const auto alpha = std::uint8_t(x < PictureSize.x / 2 ? 255 : 160);
            bitmap.At(x, y) = {std::uint8_t(y * alpha / 320), std::uint8_t(x * alpha / 640), std::uint8_t(alpha / 4),
                               alpha};
        }
    }
    return bitmap;
}

TEST(SolidParts, HoldOnlyPixelsThatSampleOpaqueTexelsAndMostOfTheSolidGround)
{
    const Bitmap skyline = MakeSkyline();
    const std::vector<Rect> solid = Gl::FindSolid(skyline);
    ASSERT_FALSE(solid.empty());
    double area = 0;
    for (const Rect& part : solid) {
        area += double(part.GetSize().x * part.GetSize().y);
        // Each pixel centre within it, as a smooth sampling reads it: the four texels round it.
        const PixelSize low{glm::floor(part.min * Vec2{PictureSize})};
        const PixelSize high{glm::ceil(part.max * Vec2{PictureSize})};
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                for (const PixelSize texel : {PixelSize{x - 1, y - 1}, PixelSize{x + 1, y + 1}}) {
                    const PixelSize inside = glm::clamp(texel, PixelSize{0}, PictureSize - 1);
                    ASSERT_EQ(skyline.GetPixels()[std::size_t(inside.y * PictureSize.x + inside.x)].a, 255)
                        << x << ", " << y;
                }
            }
        }
    }
    // The ground below the lowest point of the skyline, but for the strips' edges.
    EXPECT_GT(area, 0.8 * 140.0 / 320.0);

    EXPECT_FALSE(Gl::FindSolid(MakeHaze()).empty()) << "its opaque half";
    EXPECT_TRUE(Gl::FindSolid(Bitmap(PictureSize)).empty()) << "a clear picture";
}

class FlatLayers : public ::testing::Test {
protected:
    static constexpr PixelSize Screen{200, 200};

    DrawList::Flat MakeFlat(int order, const Pixels& picture, const Rect& place) const
    {
        constexpr Vec4 White{1};
        return {order,
                0,
                {&picture},
                {{{place.min, {0, 0}, White},
                  {{place.max.x, place.min.y}, {1, 0}, White},
                  {place.max, {1, 1}, White},
                  {{place.min.x, place.max.y}, {0, 1}, White}}}};
    }

    /// Each group in one call, in turn, onto a cleared screen.
    Bitmap Draw(std::initializer_list<std::vector<DrawList::Flat>> groups, DrawCounts& counts)
    {
        Gl::TextureTarget::BeginWindow(Screen, Vec4{0.2f, 0.3f, 0.4f, 1});
        for (const std::vector<DrawList::Flat>& flats : groups)
            _pass.Draw(flats, _view, _textures, counts);
        Bitmap bitmap(Screen);
        glReadPixels(0, 0, Screen.x, Screen.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.GetPixels().data());
        return bitmap;
    }

    std::unique_ptr<GlSurface> _surface = GlSurface::OpenOffscreen(Screen);
    Gl::TextureCache _textures;
    Gl::FlatPass _pass;
    Rect _view{{0, 0}, {10, 10}};
    Pixels _skyline{MakeSkyline()};
    Pixels _haze{MakeHaze()};
};

TEST_F(FlatLayers, WhatASolidLayerHidesIsLeftUndrawnAndEveryPixelIsAsItWas)
{
    // Far layers at several places, the near one over them: drawn in one call, the far ones are cut round its solid
    // ground; drawn apart, they are painted whole and then covered.
    const DrawList::Flat nearLayer = MakeFlat(-1, _skyline, {{-1, -1}, {11, 11}});
    for (const Rect& place : {Rect{{0, 0}, {10, 10}}, Rect{{-3, 2.3f}, {7.7f, 9}}, Rect{{4.1f, -2}, {12, 5.5f}}}) {
        SCOPED_TRACE(testing::Message() << place.min.x << ", " << place.min.y);
        const DrawList::Flat farLayer = MakeFlat(-2, _haze, place);
        DrawCounts together;
        DrawCounts apart;
        const Bitmap cut = Draw({{farLayer, nearLayer}}, together);
        const Bitmap whole = Draw({{farLayer}, {nearLayer}}, apart);
        int differ = 0;
        for (std::size_t i = 0; i < cut.GetPixels().size(); ++i) {
            const glm::ivec4 step = glm::abs(glm::ivec4(cut.GetPixels()[i]) - glm::ivec4(whole.GetPixels()[i]));
            const int most = std::max({step.r, step.g, step.b, step.a});
            // Where a part's corner falls, a texel may be read a rounding apart.
            ASSERT_LE(most, 1) << i % Screen.x << ", " << i / Screen.x;
            differ += most > 0 ? 1 : 0;
        }
        EXPECT_LT(differ, Screen.x * Screen.y / 1000);
    }

    // One that lies wholly within the ground is not drawn at all.
    DrawCounts together;
    Draw({{MakeFlat(-2, _haze, {{1, 0}, {9, 3}}), nearLayer}}, together);
    DrawCounts nearAlone;
    Draw({{nearLayer}}, nearAlone);
    EXPECT_EQ(together.triangles, nearAlone.triangles);

    // Seen through, the near layer hides nothing.
    DrawList::Flat faded = nearLayer;
    for (auto& corner : faded.quad)
        corner.color = Vec4{0.9f};
    DrawCounts seenThrough;
    Draw({{MakeFlat(-2, _haze, {{1, 0}, {9, 3}}), faded}}, seenThrough);
    EXPECT_GT(seenThrough.triangles, nearAlone.triangles);
}

} // namespace
} // namespace EngineTests
