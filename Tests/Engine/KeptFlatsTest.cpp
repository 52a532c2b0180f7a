/*
 * Walks a KeptFlats through hand-built backdrops, with no GL surface opened. Keep records the
 * flats that were painted, together with their view and background, and FindKept then answers how
 * many flats from the front of a list that painting still stands for, or nothing when it must be
 * painted anew. Remember records the last frame, and ChooseToPaint and IsWorthKeeping measure the
 * present one against it. The answer of FindKept depends on both records, so the order of Remember
 * and Keep calls in each test is part of what it checks.
 */
#include "Engine/Graphics/KeptFlats.h"

#include "Engine/Graphics/RenderTexture.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Engine;

namespace EngineTests {
namespace {

// Its one pixel is beside the point: each instance stands for a picture of its own.
struct Plain final : Referable, TextureSource {
    Bitmap Rasterise(float) const override { return Bitmap({1, 1}); }
};

// A unit square with its lower left corner at (x, 0), so that x of 0, 1 and 2 lie side by side
// within the view, which is 4 wide. The corners run from the lower left, quad[0], round to the
// upper left, quad[3].
DrawList::Flat MakeFlat(const TextureSource* source, float x)
{
    const Vec4 white{1};
    return {
        -10,
        0,
        {source},
        {{{{x, 0}, {0, 0}, white}, {{x + 1, 0}, {1, 0}, white}, {{x + 1, 1}, {1, 1}, white}, {{x, 1}, {0, 1}, white}}}};
}

const Rect View{{0, 0}, {4, 8}};
const Vec4 Background{0.2f, 0.3f, 0.4f, 1};

/// The backdrop painted with a sky, hills and a shadow, all kept.
struct Painted {
    Painted()
    {
        // Remembered and kept alike, as after a frame in which all three lay still.
        flats = {MakeFlat(&sky, 0), MakeFlat(&hills, 1), MakeFlat(&shadow, 2)};
        kept.Remember(flats, View, Background);
        kept.Keep(flats, View, Background);
    }

    // The flats point at these three members, so a copy of a Painted would still refer to the
    // pictures of the first.
    Plain sky;
    Plain hills;
    Plain shadow;
    std::vector<DrawList::Flat> flats;
    KeptFlats kept;
};

TEST(KeptBackdrop, IsKeptOnlyWhileWhatItShowsLiesAsItDid)
{
    struct Case {
        const char* name;
        std::function<void(Painted&, std::vector<DrawList::Flat>&, Rect&, Vec4&)> change;
        // How many flats from the front the painting still covers, or nothing if it no longer
        // holds. With a fourth flat on top it stays 3, and the fourth is left to be drawn over it.
        std::optional<std::size_t> kept;
    };
    const std::vector<Case> cases{
        {"nothing changed", [](auto&, auto&, auto&, auto&) {}, 3},
        {"a flat more on top", [](Painted& at, auto& flats, auto&, auto&) { flats.push_back(MakeFlat(&at.sky, 3)); },
         3},
        {"the shadow moved", [](auto&, auto& flats, auto&, auto&) { flats[2].quad[0].position.x += 0.01f; },
         std::nullopt},
        {"the hills faded", [](auto&, auto& flats, auto&, auto&) { flats[1].quad[3].color.a = 0.5f; }, std::nullopt},
        {"the shadow went out of view", [](auto&, auto& flats, auto&, auto&) { flats.pop_back(); }, std::nullopt},
        {"the camera moved", [](auto&, auto&, Rect& view, auto&) { view.min.y += 0.01f; }, std::nullopt},
        {"another background", [](auto&, auto&, auto&, Vec4& background) { background.r = 0; }, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Painted painted;
        // The change is made to copies, so that what was kept stays as it was painted.
        std::vector<DrawList::Flat> flats = painted.flats;
        Rect view = View;
        Vec4 background = Background;
        each.change(painted, flats, view, background);
        EXPECT_EQ(painted.kept.FindKept(flats, view, background), each.kept);
    }
}

TEST(KeptBackdrop, APictureInTheSameMemoryAsOneGoneIsPaintedAnew)
{
    auto picture = std::make_unique<Plain>();
    const std::vector flats{MakeFlat(picture.get(), 0)};
    KeptFlats kept;
    kept.Keep(flats, View, Background);
    // It must go before the next is made, since two that live at once cannot share an address.
    picture.reset();
    // Most often the same address, so the same paint and corners: only its identity tells it from the one that went.
    picture = std::make_unique<Plain>();
    const std::vector again{MakeFlat(picture.get(), 0)};
    EXPECT_EQ(kept.FindKept(again, View, Background), std::nullopt);
}

TEST(KeptBackdrop, OneThatShowsFewerThanNowLieStillIsPaintedAgain)
{
    // As in the first frame of a level: the backdrop was kept while there was nothing to show.
    Painted painted;
    // The empty painting replaces the one of three flats, but the last frame remembered still
    // holds all three. Three lie still and none is kept, so the painting shows too few.
    painted.kept.Keep({}, View, Background);
    EXPECT_EQ(painted.kept.FindKept(painted.flats, View, Background), std::nullopt);
    Rect moved = View;
    moved.min.x += 0.5f;
    EXPECT_EQ(painted.kept.FindKept(painted.flats, moved, Background), std::nullopt);

    // What has only just come is painted over it for a frame, and kept once it lies still.
    painted.kept.Keep(std::span(painted.flats).first(2), View, Background);
    // Against this frame of two the shadow is new, so the two kept are all that lie still.
    painted.kept.Remember(std::span(painted.flats).first(2), View, Background);
    EXPECT_EQ(painted.kept.FindKept(painted.flats, View, Background), 2u);
    // Now the shadow too has been there for a frame: three lie still against two kept, and the
    // painting has to be made again.
    painted.kept.Remember(painted.flats, View, Background);
    EXPECT_EQ(painted.kept.FindKept(painted.flats, View, Background), std::nullopt);
}

TEST(KeptBackdrop, ACamerasPictureIsNeverKeptSinceItChangesUnderTheSamePaint)
{
    RenderTexture preview({8, 8});
    const std::vector flats{MakeFlat(&preview, 0)};
    KeptFlats kept;
    kept.Remember(flats, View, Background);
    // A lone flat is chosen whether it counts as still or as all there is, so it does get painted.
    // Only the lookup after Keep shows that the painting is not reused.
    EXPECT_EQ(kept.ChooseToPaint(flats, View, Background).size(), 1u);
    kept.Keep(flats, View, Background);
    EXPECT_EQ(kept.FindKept(flats, View, Background), std::nullopt);
}

TEST(KeptBackdrop, WhatIsPaintedAnewIsWhatStayedStillSinceTheLastFrameOrAllWhileEverythingMoves)
{
    Painted painted;
    std::vector<DrawList::Flat> flats = painted.flats;
    flats[2].quad[0].position.x += 0.01f;
    EXPECT_EQ(painted.kept.ChooseToPaint(flats, View, Background).size(), 2u) << "all but the shadow";

    painted.kept.Remember(flats, View, Background);
    // Moved once more since the frame just remembered, so the shadow is again the one flat that
    // does not lie still, and two kept are enough.
    flats[2].quad[0].position.x += 0.01f;
    painted.kept.Keep(painted.kept.ChooseToPaint(flats, View, Background), View, Background);
    EXPECT_EQ(painted.kept.FindKept(flats, View, Background), 2u) << "the shadow goes on moving, over the kept two";

    Rect moved = View;
    moved.min.x += 0.5f;
    // In another view nothing lies where it did, and the choice falls back to all three instead of
    // none.
    EXPECT_EQ(painted.kept.ChooseToPaint(flats, moved, Background).size(), 3u) << "the camera moved";
    EXPECT_FALSE(painted.kept.IsWorthKeeping(flats, moved, Background)) << "the camera moved";
    // The view is the one last remembered, and that the shadow has moved since does not count
    // against it.
    EXPECT_TRUE(painted.kept.IsWorthKeeping(flats, View, Background)) << "the camera stopped";
}

} // namespace
} // namespace EngineTests
