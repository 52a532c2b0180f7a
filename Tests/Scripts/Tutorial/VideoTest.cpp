/*
 * Plays a shipped tutorial video inside a running lesson and checks its picture count against the
 * number of game frames run. The lesson is built first because it provides both the game and the
 * player. The counts build on one another, so the run lengths and the order of the steps matter.
 */
#include "Scripts/Managers/TimeManager.h"
#include "Tests/Scripts/Tutorial/Lesson.h"

#include <gtest/gtest.h>

#include <set>

namespace TutorialTests {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int PicturesPerSecond = 15;

TEST(TutorialVideo, DecodesRealPicturesInRealTimeThroughSlowMotionAndLoops)
{
    Lesson lesson(1, Videos::Shipped, FramesPerSecond);
    Engine::VideoPlayer& player = *Lesson::Player(Video::Video1);
    ASSERT_TRUE(player.IsPrepared());
    EXPECT_EQ(player.GetSize(), (Engine::PixelSize{288, 512}));
    EXPECT_EQ(player.GetFrame(), nullptr);

    // Slow motion must not slow the video: 60 frames at 60 a second are one real second, so 15
    // pictures are due, give or take one.
    Managers::TimeManager::Instance->EnableSlowMotion(true);
    player.Play();
    lesson.Game().RunFrames(FramesPerSecond);
    EXPECT_NEAR(player.GetFramesShown(), PicturesPerSecond, 1);
    ASSERT_NE(player.GetFrame(), nullptr);
    const Engine::Bitmap& picture = player.GetFrame()->GetBitmap();
    EXPECT_EQ(picture.GetSize(), player.GetSize());
    std::set<std::uint32_t> colours;
    for (const glm::u8vec4& pixel : picture.GetPixels())
        colours.insert(std::uint32_t(pixel.r) << 16 | std::uint32_t(pixel.g) << 8 | pixel.b);
    EXPECT_GT(colours.size(), 500u) << "a scene of the game, not a plain fill";

    // Longer than the video: it starts again from its first picture.
    lesson.Game().RunFrames(12 * FramesPerSecond);
    EXPECT_TRUE(player.IsPlaying());
    // The count carries on across the loop: 1 + 12 seconds at 15 pictures each make 195.
    EXPECT_NEAR(player.GetFramesShown(), 13 * PicturesPerSecond, 2);

    player.Stop();
    EXPECT_EQ(player.GetFrame(), nullptr);
    player.Play();
    lesson.Game().RunFrames(1);
    EXPECT_EQ(player.GetFramesShown(), 1) << "from the start again";
}

} // namespace
} // namespace TutorialTests
