/*
 * Checks the rope that a SpiderWeb draws through the LineRenderer beside it, and the quiver that a
 * SpiderSense gives its items. The tests of the components alone build an Arena whose room carries
 * extra objects, step its frames, and read the line's points or the items' angles. The two tests
 * of the watcher play level 3 instead and find the components below the hero. Bad content is built
 * directly, and the text of its error is compared.
 */
#include "App/Game.h"
#include "Engine/Loading/Node.h"
#include "Engine/Loading/ObjectBuilder.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Weapons/SpiderSense.h"
#include "Scripts/Weapons/SpiderWeb.h"
#include "Tests/Support/Arena.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using Testing::Arena;
using testing::HasSubstr;
using Testing::Room;
using Weapons::SpiderSense;
using Weapons::SpiderWeb;

namespace TutorialTests {
namespace {

// Counts segments, so a drawn rope has 9 points, 0 to 8. Points 2 and 6 then lie a quarter and
// three quarters along it, which is where the test of the waves looks.
constexpr int Quality = 8;
constexpr Vec3 Target{2, 6, 0};

// Doubled braces come out of the format as single ones; the two plain pairs take Quality and
// waveCount, in that order. Spark2 is turned by 30 degrees from the start, to show that an item
// quivers about its own angle and not about zero.
Room WithWebAndSense(float waveCount = 2)
{
    Room room = Room::Dojo();
    room.extra = fmt::format(R"(  - name: Web
    components:
      - LineRenderer: {{material: {{picture: Art/Effects/AimDot.svg}}, width: 0.08, color: "#f4f1ff", order: 20}}
      - SpiderWeb: {{quality: {}, waveCount: {}, waveHeight: 0.5, positionType: Left}}
  - name: SenseHead
  - name: Sense
    at: [1, 2]
    components: [SpiderSense: {{head: SenseHead, items: [Spark1, Spark2]}}]
    children: [{{name: Spark1}}, {{name: Spark2, rotation: [0, 0, 30]}}]
)",
                             Quality, waveCount);
    return room;
}

/// The test's own, beside the hero's.
template <class T>
T& Find()
{
    // Only these two types have an object here, and any other T would be looked for on "Sense". An
    // Arena built from WithWebAndSense has to be alive.
    const char* name = std::is_same_v<T, SpiderWeb> ? "Web" : "Sense";
    return *Managers::LevelManager::Instance->currentDynamicObjects->GetObject().FindChild(name)->GetComponent<T>();
}

std::vector<Vec3>& Points()
{
    // Gives the component's own list, not a copy, so a call after a frame sees the rope of that
    // frame.
    return Find<SpiderWeb>().GetObject().GetComponent<LineRenderer>()->points;
}

Vec3 Hand(const Arena& arena)
{
    return arena.GetHero().GetHand(PositionType::Left).GetPosition();
}

/// How far each point lies to the side of the straight line from the first to the last.
std::vector<float> Sideways()
{
    const std::vector<Vec3>& points = Points();
    // Needs a drawn rope whose ends lie apart, as an empty list has no front and a zero length no
    // direction. With a unit vector the z of the cross product is the signed distance from the
    // line: along (1, 0, 0), a point at (3, 0.5) from the first gives 0.5, and one at (3, -0.5)
    // gives -0.5.
    const Vec3 along = glm::normalize(points.back() - points.front());
    std::vector<float> offsets;
    offsets.reserve(points.size());
    for (const Vec3& point : points)
        offsets.push_back(glm::cross(along, point - points.front()).z);
    return offsets;
}

float ZAngleOf(const Object& item)
{
    // Local, so that turning the whole sense over does not change what is read.
    return glm::degrees(glm::eulerAngles(item.GetLocalRotation()).z);
}

TEST(SpiderWeb, ARopeRacesOutFromTheOriginWavesAndSettlesStraight)
{
    for (const float waveCount : {1.0f, 2.0f}) {
        SCOPED_TRACE(waveCount);
        Arena arena(WithWebAndSense(waveCount), 60);
        SpiderWeb& web = Find<SpiderWeb>();

        // Shot before there is a hero: nothing is drawn yet, but the shot is kept, and the rope
        // runs out once he is set without a second call.
        web.Shoot(Target);
        arena.RunFor(0.1f);
        EXPECT_TRUE(Points().empty()) << "nothing is drawn without a hero";

        web.SetHero(&arena.GetHero());
        arena.GetGame().RunFrames(1);
        ASSERT_EQ(Points().size(), std::size_t(Quality + 1));
        EXPECT_LT(glm::distance(Points().front(), Hand(arena)), 1e-4f);
        // Before any rope was cleared its end starts at the world's origin, and covers 50/60 of the way in a frame.
        EXPECT_LT(glm::distance(Points().back(), Target * (50.0f / 60)), 1e-3f);

        float widest = 0;
        int turns = 0;
        arena.RunFor(0.3f, [&] {
            const std::vector<float> offsets = Sideways();
            EXPECT_NEAR(offsets.back(), 0, 1e-4f) << "the ends never move sideways";
            // The signs at points 2 and 6 tell the shapes apart: alike they make one arc, opposite
            // an S. Frames where either lies within 0.01 of the line are passed over, since the
            // sign says little there, and `turns` keeps the answer of the last frame that counted.
            widest = std::max(widest, std::abs(offsets[Quality / 4]));
            if (std::abs(offsets[Quality / 4]) > 0.01f && std::abs(offsets[3 * Quality / 4]) > 0.01f)
                turns = std::signbit(offsets[Quality / 4]) != std::signbit(offsets[3 * Quality / 4]) ? 2 : 1;
        });
        EXPECT_GT(widest, 0.05f);
        EXPECT_EQ(turns, int(waveCount)) << "one arc, or an S";

        arena.RunFor(3);
        for (const float offset : Sideways())
            EXPECT_NEAR(offset, 0, 1e-3f);
        EXPECT_LT(glm::distance(Points().back(), Target), 1e-3f);
    }
}

TEST(SpiderWeb, ClearTakesTheRopeAwayAtOnceOrAfterItsDelay)
{
    Arena arena(WithWebAndSense(), 60);
    SpiderWeb& web = Find<SpiderWeb>();
    web.Clear();
    EXPECT_TRUE(Points().empty()) << "without a hero there is no hand, and nothing to take away";

    web.SetHero(&arena.GetHero());
    web.Shoot(Target);
    arena.RunFor(0.2f);
    ASSERT_FALSE(Points().empty());
    // The two waits close in on the delay: at 0.45 s the rope is still there, at 0.55 s it is
    // gone.
    web.Clear(0.5f);
    arena.RunFor(0.45f);
    EXPECT_FALSE(Points().empty());
    arena.RunFor(0.1f);
    EXPECT_TRUE(Points().empty());

    // The next rope starts at the hand.
    const Vec3 hand = Hand(arena);
    web.Shoot(Target);
    arena.GetGame().RunFrames(1);
    EXPECT_LT(glm::distance(Points().back(), hand + (Target - hand) * (50.0f / 60)), 1e-2f);
    web.Clear();
    EXPECT_TRUE(Points().empty());
}

TEST(SpiderWeb, IsRefusedWithoutALineOrWithFewerThanOneSegment)
{
    Testing::Headless headless;
    App::Game game(headless.Settings());
    for (const auto& [components, expected] : {
             std::pair{"  - LineRenderer: {material: {}}\n  - SpiderWeb: {quality: 0}\n",
                       "Web:3: expected \"quality\" to be at least 1"},
             {"  - SpiderWeb\n", "a LineRenderer beside the SpiderWeb"},
         }) {
        SCOPED_TRACE(components);
        // Only a ContentError with the expected text passes. Loading without an error reaches the
        // failure inside the block.
        try {
            ObjectBuilder::Build(Node::Parse(std::string("components:\n") + components, "Web"));
            ADD_FAILURE() << "it loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(expected));
        }
    }
}

TEST(SpiderSense, ItemsQuiverTenDegreesEachWayUntilTheFirstIsGone)
{
    Arena arena(WithWebAndSense(), 60);
    SpiderSense& sense = Find<SpiderSense>();
    Object& first = *sense.GetObject().FindChild("Spark1");
    const Object& second = *sense.GetObject().FindChild("Spark2");

    // It is made for slow motion: a swing there and back lasts 0.4 s of real time then.
    Managers::TimeManager::Instance->EnableSlowMotion(true);
    // Spark1 rests at 0, so its range may start there. Spark2's starts inside out, so that the
    // first sample replaces both ends; from 0 its least would stay 0 and hide the 20 expected
    // below.
    std::pair<float, float> firstRange{0, 0};
    std::pair<float, float> secondRange{90, -90};
    arena.RunFor(0.1f, [&] {
        firstRange = {std::min(firstRange.first, ZAngleOf(first)), std::max(firstRange.second, ZAngleOf(first))};
        secondRange = {std::min(secondRange.first, ZAngleOf(second)), std::max(secondRange.second, ZAngleOf(second))};
    });
    // The next swing starts a frame or so before the last one is quite over.
    constexpr float Frame = 0.5f;
    EXPECT_NEAR(firstRange.first, -10, Frame);
    EXPECT_NEAR(firstRange.second, 10, Frame);
    // Ten degrees each way about its own 30.
    EXPECT_NEAR(secondRange.first, 20, Frame);
    EXPECT_NEAR(secondRange.second, 40, Frame);

    // Upright while the head's right points down or level, and turned over otherwise.
    Object& head = *Managers::LevelManager::Instance->currentDynamicObjects->GetObject().FindBelow("SenseHead");
    const auto upOf = [&] { return sense.GetObject().GetUp(); };
    EXPECT_LT(glm::distance(upOf(), Vec3{0, 1, 0}), 1e-4f);
    // A quarter turn takes the head's right from (1, 0, 0) to (0, 1, 0), which points up, so the
    // sense turns over.
    head.SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3{0, 0, 1}));
    arena.GetGame().RunFrames(1);
    EXPECT_LT(glm::distance(upOf(), Vec3{0, -1, 0}), 1e-4f);

    // Losing the first item stops the other as well. It is held to whatever angle it stopped at,
    // not to its 30 degrees.
    first.Destroy();
    arena.RunFor(0.05f);
    const float settled = ZAngleOf(second);
    arena.RunFor(0.1f, [&] { EXPECT_FLOAT_EQ(ZAngleOf(second), settled); });
}

TEST(SpiderWeb, TheWatcherFlicksHisLineUpFromHisFreeHandAsHePlaysAndLetsItGoAMomentLater)
{
    constexpr int Watcher = 11;
    // Skin 1 is the counter-check: the same level and hero, but no line.
    for (const int skin : {1, Watcher}) {
        SCOPED_TRACE(skin);
        // In a played level, whose hero is a clone of the level's own: the line is his, and not the original's.
        Arena arena(3, 60, 1, skin);
        // Inactive objects are searched too, so the web is found whether or not the skin has it
        // switched on.
        const auto& web = *arena.GetHero().GetObject().GetComponentBelow<SpiderWeb>(Search::IncludeInactive);
        const std::vector<Vec3>& points = web.GetObject().GetComponent<LineRenderer>()->points;
        if (skin != Watcher) {
            EXPECT_TRUE(points.empty()) << "the silk is the watcher's alone";
            continue;
        }
        // The line's points are in the web's own space here, and have to be brought into the world
        // before they are compared with the hand.
        const auto world = [&](const Vec3& point) { return web.GetObject().GetPose().ToWorld(point); };
        ASSERT_FALSE(points.empty()) << "no line as the attempt begins";
        const Vec3 hand = arena.GetHero().GetHand(PositionType::Right).GetPosition();
        EXPECT_LT(glm::distance(world(points.front()), hand), 1e-3f);
        EXPECT_GT(world(points.back()).y, hand.y + 10) << "it goes up out of the room";

        arena.RunFor(0.5f);
        // `points` refers to the live list, so it shows the line being taken away.
        EXPECT_TRUE(points.empty()) << "gone in half a second, while no enemy has died";
        EXPECT_FALSE(Managers::LevelManager::Instance->currentEnemies.front()->isDead);
    }
}

TEST(SpiderSense, TheWatchersSparksQuiverOverHisHeadWhileHePlays)
{
    constexpr int Watcher = 11;
    Arena arena(3, 60);
    arena.GetHero().UseSkin(Watcher);
    // The skin is changed after the arena is up, and gets one frame to take effect before the
    // spark is looked at.
    arena.GetGame().RunFrames(1);
    const auto& sense = *arena.GetHero().GetObject().GetComponentBelow<SpiderSense>(Search::IncludeInactive);
    const Object& spark = *sense.GetObject().FindChild("Middle");
    ASSERT_TRUE(spark.IsActive()) << "shown while the attempt is played";
    // While he aims, when a swing there and back lasts 0.4 s.
    Managers::TimeManager::Instance->EnableSlowMotion(true);
    // Inside out, so that the first sample sets both.
    float least = 90;
    float most = -90;
    arena.RunFor(0.1f, [&] {
        least = std::min(least, ZAngleOf(spark));
        most = std::max(most, ZAngleOf(spark));
        EXPECT_LT(glm::distance(sense.GetObject().GetUp(), Vec3{0, 1, 0}), 0.05f) << "upright over his head";
    });
    EXPECT_NEAR(least, -10, 1);
    EXPECT_NEAR(most, 10, 1);

    Managers::TimeManager::Instance->DisableSlowMotion(true);
    // Won by a direct call with no enemy killed, so the sparks go because of the attempt's end
    // alone.
    Managers::GameManager::Instance->Win();
    arena.RunFor(0.1f);
    EXPECT_FALSE(spark.IsActive()) << "gone once the attempt has ended";
}

} // namespace
} // namespace TutorialTests
