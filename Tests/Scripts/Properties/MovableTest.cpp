/*
 * Checks where and when a patrolling dummy ends each leg, how long it pauses, and how it goes on
 * after being stopped. The dummy notes "leg" whenever its move completes, and Watch turns each new
 * note into a record of time, place and facing. Times are counted from the call to Watch, so a
 * test that wants the first delay included has to call it straight after placing the walker.
 */
#include "Scripts/Characters/EnemyProperties/Movable.h"

#include "Engine/Core/Clock.h"
#include "Tests/Scripts/Properties/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Characters::EnemyProperties::Movable;

namespace PropertiesTests {
namespace {

constexpr double Frame = 1.0 / 60;

DummyRecipe Walker(float x, const std::string& movable)
{
    return DummyRecipe("PatrolDummy", {x, 0}).Having("  - Movable: " + movable + "\n");
}

/// Where and when each leg ended.
struct Leg {
    double when;
    float x;
    bool facingLeft;
};

// A leg is recorded in the frame in which the number of notes outgrows the number of records. At
// most one is added per frame, which is enough as long as legs are longer than a frame. Notes from
// before the call count too, so the walker should have none yet.
std::vector<Leg> Watch(Stage& stage, Dummy& walker, float seconds)
{
    std::vector<Leg> legs;
    const double start = Clock::Get().GetGameTime();
    stage.RunFor(seconds, [&] {
        if (walker.TimesOf("leg").size() > legs.size())
            legs.push_back({Clock::Get().GetGameTime() - start, walker.GetObject().GetPosition().x, walker.isFlip});
    });
    return legs;
}

TEST(Movable, WalksItsLegsAndPausesWholeSeconds)
{
    constexpr float LegTime = 4; ///< Seconds, from x = 0 to x = 2 at half a unit a second.
    struct Case {
        const char* name;
        float startX;
        int wait;
        std::vector<double> pauses; ///< What each pause may be.
        float firstLeg;
    };
    // The pause is a whole number of seconds below `wait`, but at least 1: a wait of 5 allows 1 to
    // 4, while waits of 1 and 2 both give 1.
    for (const Case& each : {
             Case{"wait 1", 0, 1, {1}, LegTime},
             Case{"wait 2", 0, 2, {1}, LegTime},
             Case{"wait 5", 0, 5, {1, 2, 3, 4}, LegTime},
             Case{"away from the first point", 1, 1, {1}, LegTime / 2},
         }) {
        SCOPED_TRACE(each.name);
        Stage stage;
        Dummy& walker = stage.Place(Walker(each.startX, fmt::format("{{movingPoints: [0, 2], wait: {}}}", each.wait)));
        // Long enough for three legs at the slowest: 2 + 4 s for the first, then twice a pause of
        // 4 s and a walk of 4 s, which makes 22 s.
        const std::vector<Leg> legs = Watch(stage, walker, 24);
        ASSERT_GE(legs.size(), 3u);
        // After the first delay of 2 s it walks to the first point, unless it stands there already.
        EXPECT_NEAR(legs[0].when, 2 + each.firstLeg, 2 * Frame);
        for (std::size_t i = 0; i < legs.size(); ++i) {
            SCOPED_TRACE(fmt::format("leg {}", i));
            // From x = 0 it already stands on the first point, so leg 0 ends at x = 2, leg 1 at 0.
            // From x = 1 the order is reversed: leg 0 goes back to x = 0, facing left.
            const bool toFirst = (i % 2 == 0) == (each.startX != 0);
            EXPECT_NEAR(legs[i].x, toFirst ? 0 : 2, 0.02f);
            EXPECT_EQ(legs[i].facingLeft, toFirst);
            if (i > 0) {
                // Both times are ends of legs, so taking off the walk between them leaves the
                // pause.
                const double pause = legs[i].when - legs[i - 1].when - LegTime;
                EXPECT_TRUE(std::ranges::any_of(each.pauses, [&](double p) { return std::abs(pause - p) < 2 * Frame; }))
                    << "a pause of " << pause << " s";
            }
        }
        const std::vector<Vec3>& points = walker.GetObject().GetComponent<Movable>()->movingPositions;
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].x, 0);
        EXPECT_EQ(points[1].x, 2);
        EXPECT_EQ(points[0].y, points[1].y) << "at its own height";
    }
}

TEST(Movable, AfterAStopItWalksToTheFirstPointAndGoesOnFromWhereItHadGot)
{
    Stage stage;
    Dummy& walker = stage.Place(Walker(0, "{movingPoints: [0, 1, 2], speed: 1, delay: 0.5, wait: 1}"));
    Movable& movable = *walker.GetObject().GetComponent<Movable>();
    // Half way to the second point.
    stage.RunFor(1);
    // The delay of 0.5 s leaves half a second of walking at speed 1, hence x = 0.5.
    movable.CancelActions();
    const float stoppedAt = walker.GetObject().GetPosition().x;
    EXPECT_NEAR(stoppedAt, 0.5f, 0.05f);
    stage.RunFor(2);
    EXPECT_EQ(walker.GetObject().GetPosition().x, stoppedAt) << "it stands where it was stopped";
    EXPECT_TRUE(walker.TimesOf("leg").empty());

    movable.CheckToMove();
    // Going back to x = 0 takes 0.5 s, the pause 1 s and the walk to x = 2 another 2 s, so 3.5 s
    // of the 4 are spoken for before any starting delay.
    const std::vector<Leg> legs = Watch(stage, walker, 4);
    ASSERT_GE(legs.size(), 2u);
    EXPECT_NEAR(legs[0].x, 0, 0.02f);
    EXPECT_NEAR(legs[1].x, 2, 0.02f) << "the second point was already passed by, in its order";
}

} // namespace
} // namespace PropertiesTests
