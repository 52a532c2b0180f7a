/*
 * Checks that the boss's shock wave kills exactly where its picture is drawn, and only while an
 * attack is on. The tests place the hero at a chosen distance, start the ring and step the game
 * frame by frame, comparing its radius with his death or with the particle emitter's growth.
 * Others cut in with a cancel, a second ring or a retry, and the last feeds in content whose
 * picture and range disagree. Stage must run before the ring is looked up.
 */
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Loading/Node.h"
#include "Engine/Loading/ObjectBuilder.h"
#include "Tests/Scripts/Bosses/Base/BossArena.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace Engine;

namespace BossTests {
namespace {

constexpr float Frame = 1.0f / BossArena::FramesPerSecond;
/// The test boss stands here, and its ring goes out from just above its feet.
constexpr Vec2 BossAt{1.5f, 0};

/// The hero on the floor with his body `distance` from the middle of the ring, so far as the ring grows.
Vec2 HeroAt(float distance)
{
    // He stands to the boss's left: a distance of 1.5 puts him at x = 0, and 3 at x = -1.5.
    return {BossAt.x - distance, 0};
}

TEST_F(BossArena, TheRingKillsTheHeroWhenItReachesHimAndNotBeyondItsRange)
{
    struct Case {
        float distance;
        bool dies;
    };
    for (const Case each : {Case{1.5f, true}, Case{2.3f, true}, Case{3, false}}) {
        SCOPED_TRACE(each.distance);
        Stage({}, HeroAt(each.distance));
        Weapons::ShockWave& ring = GetRing();
        ring.Attack();
        // Below zero means that he has not died yet. The radius has to be caught in the frame of
        // his death, since it is back at 0 once the ring ends.
        float radiusAtDeath = -1;
        RunFor(1, [&] {
            if (GetHero().isDead && radiusAtDeath < 0)
                radiusAtDeath = ring.GetRadius();
        });
        EXPECT_EQ(GetHero().isDead, each.dies);
        if (each.dies) {
            // His body is 0.2 wide each way of the middle: he dies as the ring's edge meets it, not before.
            EXPECT_GT(radiusAtDeath, each.distance - 0.35f);
            // For 2.3 the radius must lie between 1.95 and 2.3. His near side is at 2.1, which
            // leaves room on both sides for the step of a frame.
            EXPECT_LT(radiusAtDeath, each.distance);
        }
        EXPECT_FALSE(ring.IsAttacking());
        EXPECT_FLOAT_EQ(ring.GetRadius(), 0);
    }
}

TEST_F(BossArena, WhatTheRingKillsIsWhatItDraws)
{
    // He stands beyond the ring's range, so no death cuts in while the radius is followed.
    Stage({}, HeroAt(3));
    Weapons::ShockWave& ring = GetRing();
    const Emitter& drawn = Find("Ring").GetComponent<ParticleSystem>()->GetEmitters().front();
    // Content with a spread of lives is refused, so the first end of the range stands for the
    // whole.
    const float life = drawn.life[0];
    ring.Attack();
    int frames = 0;
    // Stops two frames short of the end, where the radius drops to 0 and would no longer match the
    // picture. The four frames run afterwards carry the ring past its end.
    RunFor(life - 2 * Frame, [&] {
        const float share = float(++frames) * Frame / life;
        SCOPED_TRACE(share);
        EXPECT_TRUE(ring.IsAttacking());
        // The emitter's size is a width, hence the half; its growth curve scales that by the share
        // of life gone.
        EXPECT_NEAR(ring.GetRadius(), drawn.size[0] / 2 * drawn.growth.At(share), 0.04f);
    });
    RunFor(4 * Frame);
    EXPECT_FALSE(ring.IsAttacking());
}

TEST_F(BossArena, ACancelledRingStopsKillingAtOnceWhileItPlaysOn)
{
    // An uncancelled ring kills him at this distance, so his survival below is owed to the cancel.
    Stage({}, HeroAt(1.5f));
    Weapons::ShockWave& ring = GetRing();
    ring.Attack();
    RunFor(0.05f);
    ring.CancelAttack();
    EXPECT_FALSE(ring.IsAttacking());
    EXPECT_FLOAT_EQ(ring.GetRadius(), 0);
    EXPECT_TRUE(Find("Ring").GetComponent<ParticleSystem>()->IsPlaying());
    RunFor(1);
    EXPECT_FALSE(GetHero().isDead);
    EXPECT_FLOAT_EQ(ring.GetRadius(), 0);
}

TEST_F(BossArena, ASecondRingKillsToItsEndThoughTheFirstRingEndsBeforeIt)
{
    // The first ring has not reached him when the second starts; the second gets there after the first has ended.
    Stage({}, HeroAt(2.3f));
    Weapons::ShockWave& ring = GetRing();
    ring.Attack();
    RunFor(0.35f);
    ASSERT_FALSE(GetHero().isDead);
    ring.Attack();
    // Now 0.75 s after the first Attack but only 0.4 s after the second: the end of the older ring
    // must not switch off the newer one.
    RunFor(0.4f);
    EXPECT_FALSE(GetHero().isDead);
    EXPECT_TRUE(ring.IsAttacking());
    RunFor(0.4f);
    EXPECT_TRUE(GetHero().isDead);
}

TEST_F(BossArena, ARetryInTheMiddleOfARingLeavesItAtRest)
{
    Stage({}, HeroAt(2.3f));
    GetRing().Attack();
    RunFor(0.2f);
    Retry();
    // Looked up only after the retry, which rebuilds the fight; a reference taken before it would
    // belong to the old ring.
    Weapons::ShockWave& ring = GetRing();
    EXPECT_FALSE(ring.IsAttacking());
    EXPECT_FLOAT_EQ(ring.GetRadius(), 0);
    RunFor(1);
    EXPECT_FALSE(GetHero().isDead);
    EXPECT_FALSE(ring.IsAttacking());
}

TEST_F(BossArena, ContentThatWouldBreakTheRulesIsRefused)
{
    Stage();
    struct Case {
        std::string text;
        const char* expected;
    };
    const auto ring = [](std::string_view life, std::string_view size) {
        // Doubled braces come out as single ones. The life goes in as text, so that it can be one
        // number or a [low, high] pair.
        return fmt::format(
            "components: [ShockWave: {{range: 1}}, SphereCollider: {{radius: 0.001, trigger: true}}, "
            "ParticleSystem: {{emitters: [{{picture: Art/Effects/Ring.svg, burst: 1, life: {}, size: {}}}]}}]",
            life, size);
    };
    // With a range of 1 the picture must be 2 across: at 1 it would show less than the ring kills,
    // at 2.5 more.
    for (const auto& [text, expected] : {
             Case{ring("0.5", "2"), ""},
             Case{ring("0.5", "1"), "twice the range"},
             Case{ring("0.5", "2.5"), "twice the range"},
             Case{ring("[0.4, 0.6]", "2"), "one life"},
             Case{"components: [ShockWave: {range: 1}, ParticleSystem: {emitters: [{picture: Art/Effects/Ring.svg, "
                  "burst: 1, size: 2}]}]",
                  "trigger SphereCollider"},
         }) {
        SCOPED_TRACE(text);
        try {
            // The built object is dropped, since all that counts is whether the build throws.
            ObjectBuilder::Build(Node::Parse(text, "Ring"));
            EXPECT_STREQ(expected, "") << "it loaded";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string_view(expected), "");
            EXPECT_THAT(error.what(), testing::HasSubstr(expected));
        }
    }
}

} // namespace
} // namespace BossTests
