#include "Engine/Graphics/Gl/TextureCache.h"

#include "Engine/Core/Files.h"
#include "Engine/Platform/GlSurface.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>
#include <tuple>

using namespace Engine;
using Engine::Gl::TextureCache;

namespace EngineTests {
namespace {

/// A picture of its own in a folder of its own, and a surface to draw with.
class PicturesDrawnElsewhere : public ::testing::Test {
protected:
    std::unique_ptr<Picture> MakePicture(const std::string& body = "<rect width=\"64\" height=\"64\" fill=\"#c03\"/>")
    {
        const std::filesystem::path file = _folder.GetPath() / fmt::format("picture{}.svg", ++_made);
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">" << body
                            << "</svg>";
        return std::make_unique<Picture>(file);
    }

    /// Asks each frame until the answer comes, as the backdrop does.
    GLuint WaitFor(const Paint& paint)
    {
        for (int frame = 0; frame < 600; ++frame) {
            if (const GLuint texture = _textures.GetWhenReady(paint))
                return texture;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            _textures.Sweep();
        }
        return 0;
    }

    std::unique_ptr<GlSurface> _surface = GlSurface::OpenOffscreen({16, 16});
    TextureCache _textures;
    TemporaryFolder _folder;
    int _made = 0;
};

TEST_F(PicturesDrawnElsewhere, AreTheRightWayUpWithTheirAlphaPremultiplied)
{
    const std::unique_ptr<Picture> picture = MakePicture("<rect width=\"64\" height=\"32\" fill=\"#ff0000\"/>"
                                                         "<rect y=\"32\" width=\"64\" height=\"32\" fill=\"#0000ff\" "
                                                         "fill-opacity=\"0.5\"/>");
    Bitmap bitmap = picture->MakeRasteriser(1)();
    ASSERT_EQ(bitmap.GetSize(), PixelSize(64, 64));
    const glm::u8vec4 top = bitmap.At(32, 63);
    const glm::u8vec4 bottom = bitmap.At(32, 0);
    EXPECT_EQ(top, glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(bottom.r, 0);
    EXPECT_NEAR(bottom.b, 128, 2);
    EXPECT_EQ(bottom.b, bottom.a);

    // A copy has pixels of its own.
    Bitmap copy = bitmap;
    copy.At(32, 63) = glm::u8vec4{0};
    EXPECT_EQ(bitmap.At(32, 63), top);
    bitmap = copy;
    EXPECT_EQ(bitmap.At(32, 63), glm::u8vec4{0});
    EXPECT_EQ(bitmap.At(32, 0), bottom);
}

TEST_F(PicturesDrawnElsewhere, AreMissingUntilReadyAndThenStay)
{
    const std::unique_ptr<Picture> picture = MakePicture();
    const Paint paint{picture.get(), 2};
    EXPECT_EQ(_textures.GetWhenReady(paint), 0u);
    const GLuint texture = WaitFor(paint);
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(_textures.GetWhenReady(paint), texture);
    EXPECT_EQ(_textures.Get(paint), texture);
    // Another density is another texture.
    EXPECT_EQ(_textures.GetWhenReady({picture.get(), 1}), 0u);
}

TEST_F(PicturesDrawnElsewhere, AreWaitedForWhereTheFrameNeedsThem)
{
    const std::unique_ptr<Picture> picture = MakePicture();
    const Paint paint{picture.get(), 4};
    EXPECT_EQ(_textures.GetWhenReady(paint), 0u);
    const GLuint texture = _textures.Get(paint);
    EXPECT_NE(texture, 0u);
    EXPECT_EQ(_textures.GetWhenReady(paint), texture);
}

TEST_F(PicturesDrawnElsewhere, WaitingBehindALargeOneAreDrawnAtOnceWhereTheFrameNeedsThem)
{
    const std::unique_ptr<Picture> large = MakePicture("<circle cx=\"32\" cy=\"32\" r=\"30\"/>");
    const std::unique_ptr<Picture> small = MakePicture();
    // Some 3,000 pixels square: far longer to draw than the small one.
    EXPECT_EQ(_textures.GetWhenReady({large.get(), 48}), 0u);
    EXPECT_EQ(_textures.GetWhenReady({small.get(), 1}), 0u);
    EXPECT_NE(_textures.Get({small.get(), 1}), 0u);
    EXPECT_EQ(_textures.GetWhenReady({large.get(), 48}), 0u) << "the small one waited for the large one";
    EXPECT_NE(WaitFor({large.get(), 48}), 0u);
    EXPECT_EQ(_textures.GetWhenReady({small.get(), 1}), _textures.Get({small.get(), 1}));
}

TEST_F(PicturesDrawnElsewhere, LargeOnesAreDrawnOneAtATimeTheLargestOfThoseWaitingFirst)
{
    // From about 1.3 to 4 MB: each large, so that no two of their drawings may be held at once. Asked for in one
    // frame, as a map's backdrop layers are, they begin with the next.
    const std::unique_ptr<Picture> first = MakePicture("<circle cx=\"32\" cy=\"32\" r=\"30\"/>");
    const std::unique_ptr<Picture> middle = MakePicture("<circle cx=\"32\" cy=\"32\" r=\"20\"/>");
    const std::unique_ptr<Picture> largest = MakePicture("<circle cx=\"32\" cy=\"32\" r=\"10\"/>");
    const std::vector<Paint> asked{{first.get(), 9}, {middle.get(), 12}, {largest.get(), 16}};
    ASSERT_GE(first->CountBytes(9), TextureCache::Large);
    // The frame in which each came; what is held at the end is then the smallest ones' drawing alone.
    std::vector<int> came(asked.size(), -1);
    for (int frame = 0; frame < 600 && std::ranges::count(came, -1) > 0; ++frame) {
        for (std::size_t i = 0; i < asked.size(); ++i) {
            if (_textures.GetWhenReady(asked[i]) && came[i] < 0)
                came[i] = frame;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        _textures.Sweep();
    }
    ASSERT_EQ(std::ranges::count(came, -1), 0);
    EXPECT_LT(came[2], came[1]) << "the largest waited behind a smaller one";
    EXPECT_LT(came[1], came[0]);

    // One that a frame cannot do without is drawn at once, though it waits for its turn.
    TextureCache textures;
    const std::unique_ptr<Picture> needed = MakePicture();
    EXPECT_EQ(textures.GetWhenReady(asked[2]), 0u);
    EXPECT_EQ(textures.GetWhenReady({needed.get(), 12}), 0u);
    const GLuint texture = textures.Get({needed.get(), 12});
    EXPECT_NE(texture, 0u);
    EXPECT_EQ(textures.GetWhenReady({needed.get(), 12}), texture);
}

TEST_F(PicturesDrawnElsewhere, LargeOnesWantedAheadGoIntoTheirTexturesABandInEachFrameUnlessTheFrameNeedsThem)
{
    const std::unique_ptr<Picture> large = MakePicture("<circle cx=\"32\" cy=\"32\" r=\"30\"/>");
    const std::unique_ptr<Picture> needed = MakePicture("<circle cx=\"32\" cy=\"32\" r=\"20\"/>");
    // Some 1,500 pixels square, 9 MB each: several frames' share.
    const Paint paint{large.get(), 24};
    const Paint other{needed.get(), 24};
    // Until its drawing is done and it has begun to go in, in the last frame, while the first one stays in sight. A
    // large one is begun in the frame after the one that first asked for it.
    const auto beginSending = [&](const Paint& each) {
        const std::size_t before = _textures.GetBytes();
        for (int wait = 0; wait < 600 && _textures.GetWhenReady(each, true) == 0 && _textures.GetBytes() == before;
             ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            _textures.Touch(paint);
            _textures.Sweep();
        }
    };
    beginSending(paint);
    ASSERT_GT(_textures.GetBytes(), 0u) << "it never came";
    EXPECT_EQ(_textures.GetWhenReady(paint, true), 0u) << "more than one share went in one frame";
    int frames = 0;
    for (; frames < 100 && _textures.GetWhenReady(paint, true) == 0; ++frames)
        _textures.Sweep();
    EXPECT_GE(frames, 3);
    EXPECT_LT(frames, 100);
    EXPECT_EQ(_textures.Get(paint), _textures.GetWhenReady(paint, true));

    // One that a frame cannot do without goes in whole.
    _textures.Sweep();
    const std::size_t before = _textures.GetBytes();
    beginSending(other);
    ASSERT_GT(_textures.GetBytes(), before);
    EXPECT_EQ(_textures.GetWhenReady(other, true), 0u);
    const GLuint texture = _textures.Get(other);
    EXPECT_NE(texture, 0u);
    EXPECT_EQ(_textures.GetWhenReady(other, true), texture);
}

TEST_F(PicturesDrawnElsewhere, ThatCannotBeAreDrawnAtOnce)
{
    // A plain colour has nothing to draw elsewhere.
    EXPECT_NE(_textures.GetWhenReady({}), 0u);
}

TEST_F(PicturesDrawnElsewhere, OutlivedByTheirDrawingLeaveNothingBehind)
{
    std::unique_ptr<Picture> picture = MakePicture();
    const Paint gone{picture.get(), 8};
    EXPECT_EQ(_textures.GetWhenReady(gone), 0u);
    picture.reset();
    _textures.Sweep();

    // Whatever comes next, at that address or not, is drawn for itself.
    const std::unique_ptr<Picture> next = MakePicture("<circle cx=\"32\" cy=\"32\" r=\"20\"/>");
    EXPECT_NE(WaitFor({next.get(), 8}), 0u);
    for (int frame = 0; frame < 100; ++frame)
        _textures.Sweep();
}

TEST_F(PicturesDrawnElsewhere, ComingAfterALargeOneOfTheSameSizeShowTheirOwnPixels)
{
    // Each about 1.3 MB, as the next map's backdrop layer is as large as the last map's, whose room it may take.
    constexpr float Density = 9;
    const auto makeFilled = [&](const char* colour) {
        return MakePicture(fmt::format("<rect width=\"64\" height=\"64\" fill=\"{}\"/>", colour));
    };
    const auto readMiddle = [](GLuint texture, PixelSize size) {
        const Gl::TextureTarget target;
        target.Bind(texture, size);
        glm::u8vec4 pixel{0};
        glReadPixels(size.x / 2, size.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    };
    const std::unique_ptr<Picture> left = makeFilled("#ff0000");
    ASSERT_GE(left->CountBytes(Density), TextureCache::Large);
    _textures.Get({left.get(), Density});
    _textures.Sweep();
    _textures.Sweep();
    ASSERT_EQ(_textures.GetBytes(), 0u) << "out of sight, it stayed";

    for (const auto& [colour, density, wanted] : {std::tuple{"#0000ff", Density, glm::u8vec4{0, 0, 255, 255}},
                                                  {"#00ff00", Density, glm::u8vec4{0, 255, 0, 255}},
                                                  {"#ffffff", Density + 1, glm::u8vec4{255}}}) {
        SCOPED_TRACE(colour);
        const std::unique_ptr<Picture> next = makeFilled(colour);
        const GLuint texture = WaitFor({next.get(), density});
        ASSERT_NE(texture, 0u);
        EXPECT_EQ(readMiddle(texture, PixelSize{glm::round(Vec2{64 * density})}), wanted);
        Gl::TextureTarget::BindWindow({16, 16});
        _textures.Sweep();
        _textures.Sweep();
    }
}

TEST_F(PicturesDrawnElsewhere, NoLongerAskedForAreLetGo)
{
    const std::unique_ptr<Picture> left = MakePicture();
    const std::unique_ptr<Picture> next = MakePicture();
    EXPECT_EQ(_textures.GetWhenReady({left.get(), 8}), 0u);
    _textures.Sweep();
    // Drawn in turn, so the first is done by the time the second comes, but nobody asked for it in the meantime.
    EXPECT_NE(WaitFor({next.get(), 8}), 0u);
    _textures.Sweep();
    EXPECT_EQ(_textures.GetWhenReady({left.get(), 8}), 0u) << "a drawing nobody asked for was kept";

    // One asked for in every frame is kept while it waits.
    const std::unique_ptr<Picture> kept = MakePicture();
    for (int frame = 0; frame < 600 && !_textures.GetWhenReady({kept.get(), 8}); ++frame) {
        _textures.Sweep();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(_textures.GetWhenReady({kept.get(), 8}), 0u);
}

TEST_F(PicturesDrawnElsewhere, NotDrawnLatelyGoPastTheBudget)
{
    // Two of these fit in the budget, and a third does not.
    const auto size = std::size_t(double(TextureCache::Budget) / 2.5);
    const float Large = std::sqrt(float(size) / 4) / 64;
    std::vector<std::unique_ptr<Picture>> pictures;
    for (int i = 0; i < 4; ++i) {
        pictures.push_back(MakePicture());
        _textures.Sweep();
        _textures.Get({pictures.back().get(), Large});
        // Only what the last frame drew is kept past the budget.
        EXPECT_LE(_textures.GetBytes(), TextureCache::Budget + 2 * size) << i;
    }
    _textures.Sweep();
    _textures.Sweep();
    // Large ones out of sight go even within the budget, as a map's backdrop does once the next map's is up.
    EXPECT_EQ(_textures.GetBytes(), 0u);

    // One let go is made again when it is next asked for.
    EXPECT_NE(_textures.Get({pictures.front().get(), Large}), 0u);
    for (int frame = 0; frame < 3; ++frame) {
        _textures.Sweep();
        _textures.Get({pictures.front().get(), Large});
    }
    EXPECT_LE(_textures.GetBytes(), TextureCache::Budget);

    // The oldest, when it is small, stays while a large one can go in its place.
    TextureCache textures;
    const std::unique_ptr<Picture> small = MakePicture();
    textures.Get({small.get(), 1});
    std::vector<std::unique_ptr<Picture>> large;
    for (int frame = 0; frame < 4; ++frame) {
        textures.Sweep();
        large.push_back(MakePicture());
        textures.Get({large.back().get(), Large});
    }
    const std::size_t before = textures.GetBytes();
    textures.Get({small.get(), 1});
    EXPECT_EQ(textures.GetBytes(), before) << "the small one was made again";
}

/// A skyline: clear above, a peak at one place, and solid below, as a backdrop's layer is; then a lantern hung above
/// the peak, with clear sky between them.
TEST(PictureCover, HoldsAllThatShowsAndLeavesOutTheClearSky)
{
    constexpr PixelSize Size{320, 400};
    Bitmap skyline(Size);
    const auto fill = [&](int x, int y) { skyline.At(x, y) = glm::u8vec4{90, 60, 30, 120}; };
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < Size.x; ++x)
            fill(x, y);
    }
    for (int y = 100; y < 300; ++y)
        fill(101, y);
    std::vector<Rect> cover;
    const auto covered = [&](float x, float y) {
        const Vec2 share = glm::clamp(Vec2{x, y} / Vec2{Size}, 0.0f, 1.0f);
        return std::ranges::any_of(cover, [&](const Rect& part) {
            return part.min.x <= share.x && share.x <= part.max.x && part.min.y <= share.y && share.y <= part.max.y;
        });
    };
    // Each texel that shows, and the half texel round it that a smooth sampling reaches from the pixels beside it.
    const auto holdsAllThatShows = [&] {
        for (int y = 0; y < Size.y; ++y) {
            for (int x = 0; x < Size.x; ++x) {
                if (skyline.At(x, y).a != 0 &&
                    !(covered(float(x) - 0.5f, float(y) - 0.5f) && covered(float(x) + 1.5f, float(y) + 1.5f)))
                    return false;
            }
        }
        return true;
    };
    cover = Gl::FindCover(skyline);
    EXPECT_TRUE(holdsAllThatShows());
    EXPECT_FALSE(covered(250, 200)) << "the clear sky beside the peak";
    EXPECT_FALSE(covered(100, 350)) << "the clear sky above it";
    for (int y = 360; y < 380; ++y)
        fill(101, y);
    cover = Gl::FindCover(skyline);
    EXPECT_TRUE(holdsAllThatShows());
    EXPECT_FALSE(covered(101, 330)) << "the clear sky between the peak and the lantern";

    std::vector<Rect> none = Gl::FindCover(Bitmap(Size));
    EXPECT_TRUE(none.empty());
    Bitmap solid(Size);
    std::ranges::fill(solid.GetPixels(), glm::u8vec4{255});
    const std::vector<Rect> whole = Gl::FindCover(solid);
    ASSERT_EQ(whole.size(), 1U);
    EXPECT_EQ(whole[0].min, Vec2{0});
    EXPECT_EQ(whole[0].max, Vec2{1});
    EXPECT_EQ(Gl::FindCover(Bitmap({64, 64})).size(), 1U) << "a small picture is drawn whole";
}

} // namespace
} // namespace EngineTests
