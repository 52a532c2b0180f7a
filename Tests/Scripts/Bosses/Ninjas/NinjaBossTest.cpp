/*
 * Fights two ninja bosses in a small room and in their own levels, and checks when their rings
 * kill, when a shield holds, and that a fight can still be won after a death, a retry or a revive.
 * The hero is moved as a player would move him: LandAt throws the kunai and teleports to it, and
 * this takes game time, so the tests check that a strike is still ahead before they wait for it.
 * Times are counted from the start of the attempt or from the hero's step into reach. Helpers
 * fetch the boss and the hero from the running arena, whose objects are replaced by a retry.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/EnemyProperties/Meleer.h"
#include "Scripts/Characters/Ninja/BossRaidenNinja.h"
#include "Scripts/Characters/Ninja/BossShockWaveNinja.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Scripts/Weapons/ShockWave.h"
#include "Tests/Support/Arena.h"
#include "Tools/Driver/Bot.h"

#include <gtest/gtest.h>

using namespace Engine;
using Characters::Enemy;
using Characters::EnemyProperties::Boss;
using Characters::EnemyProperties::Meleer;

namespace NinjaBossTests {
using namespace Testing;
namespace {

constexpr int FramesPerSecond = 60;
// With Charge and Pause this sets the storm ninja's strikes: the first at 0.2 + 1.8 = 2 s, the
// second 3 + 0.2 + 1.8 = 5 s later, at 7 s.
constexpr float ChargeStart = 0.2f; ///< From the start of a cycle: his turn.
constexpr float Charge = 1.8f;
constexpr float Pause = 3;
constexpr float Shielded = 3.1f; ///< After a hit, until he can be hit again.
/// From the hero's step into his reach to the ring: his turn and his wind-up.
constexpr float RingDelay = 0.25f + 0.7f;

constexpr Vec2 BossAt{1.6f, 0};
/// Up and away to the left: the recoil of a throw pushes the hero the other way.
constexpr Vec2 Escape{-2.5f, 5};
constexpr Vec2 BossChest{1.6f, 0.82f};

/// A room 6.5 wide, the boss on the floor to the right and the hero well clear of him to the left.
Room RoomWith(const char* boss)
{
    Room room;
    // The side walls reach into floor and ceiling by half a unit, so the corners are closed.
    room.walls = {
        {{-6.5f, -4}, {6.5f, 0}},
        {{-6.5f, 11.5f}, {6.5f, 15.5f}},
        {{-6.5f, -0.5f}, {-3.25f, 12}},
        {{3.25f, -0.5f}, {6.5f, 12}},
    };
    room.hero = {-2.6f, 0};
    room.extra = fmt::format("  - {{template: Bosses/{0}/{0}, at: [{1}, {2}], point1: [-2.0, 0], point2: [0.8, 0]}}\n",
                             boss, BossAt.x, BossAt.y);
    return room;
}

Enemy& TheBoss()
{
    // Fetched anew on each call, so it follows a retry to the new boss. With no enemy in the list,
    // at() throws.
    return *Managers::LevelManager::Instance->currentEnemies.at(0);
}

Boss& PropertyOf(Enemy& boss)
{
    return *boss.GetObject().GetComponent<Boss>();
}

double Now()
{
    return Clock::Get().GetGameTime();
}

/// Throws at `target` and teleports to the kunai as soon as it has passed `x`, going the way it flies.
void LandAt(Arena& arena, const Vec2& target, float x)
{
    // Taken before the throw, while the chest still marks the starting side. `x` has to lie
    // between the hero and the target, or the wait below would end at once.
    const bool right = target.x > arena.GetChest().x;
    arena.Throw(target - arena.GetChest());
    ASSERT_GE(
        arena.RunUntil([&] { return right ? arena.GetKunaiPosition().x > x : arena.GetKunaiPosition().x < x; }, 2), 0);
    arena.Teleport();
    // The hero is still on his way for some frames after Teleport. Without this wait the next
    // distance or throw would start from a place in between.
    ASSERT_GE(arena.RunUntil([&] { return !arena.GetHero().IsTeleporting(); }, 1), 0);
}

/// Throws from where the hero stands at the boss's chest.
void ThrowAtTheBoss(Arena& arena)
{
    arena.Throw(Vec2{TheBoss().chest->GetPosition()} - arena.GetChest());
}

void Revive(Arena& arena)
{
    Managers::GameManager::Instance->Revive();
    // Returns only when the new hero can be played, so callers can throw at once. They must fetch
    // him again with GetHero().
    ASSERT_GE(arena.RunUntil(Driver::Bot::CanPlay, 3), 0);
    ASSERT_FALSE(arena.GetHero().isDead);
}

TEST(RaidenNinja, StrikesOnlyAHeroWhoSteppedIntoTheRingWhileItCharged)
{
    struct Case {
        const char* name;
        float stepIn; ///< Seconds from the start of the attempt.
        bool stepsOut;
        float strike; ///< The strike that is watched, from the start of the attempt.
        bool dies;
    };
    constexpr float FirstStrike = ChargeStart + Charge;
    constexpr float SecondStrike = FirstStrike + Pause + ChargeStart + Charge;
    // The moments of stepping in are 0, 5.2 and 2.2 s. The last hero is already in the ring when
    // the second charge begins at 5.2 s, and so he outlives the strike at 7 s.
    for (const Case& each : {
             Case{"steps in during the charge and stays", 0, false, FirstStrike, true},
             Case{"steps in during the charge and gets out", SecondStrike - Charge, true, SecondStrike, false},
             Case{"was standing there when the charge began", FirstStrike + 0.2f, false, SecondStrike, false},
         }) {
        SCOPED_TRACE(each.name);
        Arena arena(RoomWith("RaidenNinja"), FramesPerSecond);
        const double start = Now();
        arena.RunFor(each.stepIn);
        // Over his head, where the ring is but his body is not.
        LandAt(arena, {0.6f, 1.6f}, 0.5f);
        ASSERT_FALSE(arena.GetHero().isDead);
        // Nearer than 1.5 to the ring's centre counts as inside and, below, farther than 1.7 as
        // outside, so neither check rests on its exact edge.
        ASSERT_LT(glm::distance(arena.GetChest(), Vec2{BossAt.x, 0.75f}), 1.5f) << "he never got into the ring";
        if (each.stepsOut) {
            LandAt(arena, Escape, -1.2f);
            ASSERT_GT(glm::distance(arena.GetChest(), Vec2{BossAt.x, 0.75f}), 1.7f);
        }
        // The throws above took game time. If the strike had already passed, the next wait would
        // be negative and the result would mean nothing.
        ASSERT_LT(Now() - start, each.strike) << "too slow for this strike";
        // Stops 0.05 s before the strike to see him alive, then runs to 0.1 s after it. For the
        // strike at 2 s these looks are at 1.95 and 2.1 s.
        arena.RunFor(float(each.strike - (Now() - start)) - 0.05f);
        EXPECT_FALSE(arena.GetHero().isDead) << "struck before the charge was over";
        arena.RunFor(0.15f);
        EXPECT_EQ(arena.GetHero().isDead, each.dies);
    }
}

TEST(RaidenNinja, AReviveDuringTheChargeLeavesTheStrikeToTheNewHero)
{
    // 0.2 + 1.8 + 3 + 0.2 = 5.2 s, so the strike to watch comes at 7 s.
    constexpr float SecondCharge = ChargeStart + Charge + Pause + ChargeStart;
    for (const bool stepsIn : {false, true}) {
        SCOPED_TRACE(stepsIn ? "the new hero steps into the ring" : "the new hero stays clear");
        Arena arena(RoomWith("RaidenNinja"), FramesPerSecond);
        const double start = Now();
        arena.RunFor(SecondCharge);
        // The first hero enters during the charge, which would doom him. That must not carry over
        // to the hero who replaces him.
        LandAt(arena, {0.6f, 1.6f}, 0.5f);
        Characters::Hero& first = arena.GetHero();
        ASSERT_FALSE(first.isDead);
        // Struck down by something else in the ring, and back through a revive before the storm lands.
        first.SetDead();
        Revive(arena);
        // Compares addresses only: the revive has to put another Hero object in place, or the test
        // wouldn't be about a new hero.
        ASSERT_NE(&first, &arena.GetHero());
        if (stepsIn)
            LandAt(arena, {0.6f, 1.6f}, 0.5f);
        const double strike = start + SecondCharge + Charge;
        ASSERT_LT(Now(), strike) << "too slow for the strike";
        arena.RunFor(float(strike - Now()) + 0.1f);
        EXPECT_EQ(arena.GetHero().isDead, stepsIn);
        // This hero has just been struck down, so there is no fight to go on with.
        if (stepsIn)
            continue;
        // He fights on.
        const Enemy& raiden = TheBoss();
        // The strike was 0.1 s ago, so the pause of 3 s and the turn of 0.2 s fit into the 3.5 s
        // allowed.
        EXPECT_GE(arena.RunUntil([&] { return raiden.Animator->GetState() == "Attack"; }, Pause + 0.5f), 0);
    }
}

TEST(ShockWaveNinja, TheRingKillsAHeroInReachAndHisShieldHoldsUntilItBursts)
{
    // The boss starts with 3 hit points: 3 left means that the shield stopped the throw, 2 that it
    // went through.
    struct Case {
        const char* name;
        bool getsClear;
        int hitPointsLeft;
    };
    for (const Case& each : {
             Case{"stays in reach and throws as he gathers himself", false, 3},
             Case{"gets clear, and throws once the ring has burst", true, 2},
         }) {
        SCOPED_TRACE(each.name);
        Arena arena(RoomWith("ShockWaveNinja"), FramesPerSecond);
        const Boss& boss = PropertyOf(TheBoss());
        const Meleer& reach = *TheBoss().GetObject().GetComponent<Meleer>();
        const auto& wave = *TheBoss().GetObject().GetComponentBelow<Weapons::ShockWave>();
        LandAt(arena, {0.6f, 1.6f}, 0.5f);
        ASSERT_LT(glm::distance(arena.GetChest(), BossChest), 1.3f) << "he never got into reach";
        // The wind-up is timed from the frame in which he notices the hero, not from the landing,
        // which can come a little earlier.
        ASSERT_GE(arena.RunUntil([&] { return reach.isAttacking; }, 0.5f), 0) << "he never attacked";
        const double stepIn = Now();
        if (each.getsClear)
            LandAt(arena, Escape, -1.4f);
        else
            ThrowAtTheBoss(arena);
        bool shielded = true;
        ASSERT_GE(arena.RunUntil(
                      [&] {
                          // His turn takes 0.25 s, so from 0.3 s on the shield must be up in each
                          // frame until the ring bursts. One frame without it leaves `shielded`
                          // false for good.
                          if (Now() - stepIn > 0.3f && !wave.IsAttacking())
                              shielded = shielded && boss.invulnerable;
                          return wave.IsAttacking();
                      },
                      RingDelay + 0.2f),
                  0);
        // The end of the hero's arrival may count as a second step in, which starts the wind-up again.
        EXPECT_GE(Now() - stepIn, RingDelay - 0.02f);
        // RingDelay is 0.95 s, so the burst is accepted from 0.93 to 1.2 s, the wider side being
        // for a wind-up that starts again.
        EXPECT_LE(Now() - stepIn, RingDelay + 0.25f);
        EXPECT_TRUE(shielded) << "no shield as he gathered himself";
        // Looked at in the same frame in which the ring burst, so the shield has to fall with it
        // and not later.
        EXPECT_FALSE(boss.invulnerable) << "the ring did not drop his shield";
        // Gives the ring time to grow out to a hero who stayed in reach.
        arena.RunFor(0.6f);
        EXPECT_EQ(arena.GetHero().isDead, !each.getsClear);
        if (each.getsClear) {
            // Only the hero who got clear is alive to throw now, and with the shield down this one
            // costs the boss a hit point.
            ThrowAtTheBoss(arena);
            arena.RunFor(1);
        }
        EXPECT_EQ(boss.currentHp, each.hitPointsLeft);
    }
}

bool KunaiIsHeld()
{
    return Managers::WeaponManager::Instance->GetCurrentHeroWeapon().isGrabbed;
}

/// Throws at the boss until he dies, going to the kunai between throws and waiting out his shield.
void BeatTheBoss(Arena& arena)
{
    Enemy& enemy = TheBoss();
    const Boss& boss = PropertyOf(enemy);
    while (!enemy.isDead) {
        SCOPED_TRACE(fmt::format("hit points {}", boss.currentHp));
        // After a throw the kunai is away from the hero. Teleporting takes him to it and puts it
        // back in his hand, so each later throw starts from where the last one ended.
        if (!KunaiIsHeld()) {
            arena.Teleport();
            ASSERT_GE(arena.RunUntil(KunaiIsHeld, 1), 0);
        }
        // A throw at a shielded boss is wasted, and one at a boss in the middle of his teleport is
        // aimed at a place he is leaving.
        ASSERT_GE(arena.RunUntil([&] { return !boss.invulnerable && !boss.isMoving; }, Shielded), 0);
        const int before = boss.currentHp;
        ThrowAtTheBoss(arena);
        // Waits for the hit points themselves to fall, so a miss ends the helper here and the loop
        // can't go on for ever.
        ASSERT_GE(arena.RunUntil([&] { return boss.currentHp < before; }, 2), 0) << "missed";
        ASSERT_FALSE(arena.GetHero().isDead);
    }
    // The level also finishes when the hero dies, hence the separate check that he outlived the
    // boss.
    EXPECT_GE(arena.RunUntil([] { return Managers::GameManager::Instance->finishLevel; }, 3), 0);
    EXPECT_FALSE(arena.GetHero().isDead) << "he died as the boss fell";
}

/// Through the lose screen, and the home screen of the new attempt.
void Retry(Arena& arena)
{
    const auto offered = [](const char* control) {
        // The inner function captures the pointer by value because it is still used after the
        // outer one has returned. The names passed in are literals, which outlive both.
        return [control] {
            return std::ranges::count(Driver::Playtest::FindControls(), control, &Driver::Control::name) > 0;
        };
    };
    // Each screen takes a while to appear, so a button is tapped only once it is among the
    // controls on offer.
    ASSERT_GE(arena.RunUntil(offered("Lose/Retry"), 3), 0);
    arena.GetGame().Tap("Lose/Retry");
    ASSERT_GE(arena.RunUntil(offered("Home/Play"), 3), 0);
    arena.GetGame().Tap("Home/Play");
    ASSERT_GE(arena.RunUntil(Driver::Bot::CanPlay, 3), 0);
}

TEST(NinjaBosses, AFightBrokenOffByADeathARetryOrAReviveCanStillBeWon)
{
    struct Case {
        const char* name;
        const char* boss;
        // Ends the first go at the fight and leaves the arena with a living hero who can play.
        std::function<void(Arena&)> breakOff;
    };
    const auto stepIntoReach = [](Arena& arena) { LandAt(arena, {0.6f, 1.6f}, 0.5f); };
    const auto waitForDeath = [](Arena& arena) {
        ASSERT_GE(arena.RunUntil([&] { return arena.GetHero().isDead; }, 4), 0);
    };
    const auto dieMidTeleport = [](Arena& arena) {
        ThrowAtTheBoss(arena);
        // Waits for the hit to set the boss moving, then goes 0.15 s further, so that the hero
        // dies while the teleport is still under way.
        ASSERT_GE(arena.RunUntil([] { return PropertyOf(TheBoss()).isMoving; }, 2), 0);
        arena.RunFor(0.15f);
        arena.GetHero().SetDead();
    };
    for (const Case& each : {
             Case{"killed by the ring, then retried", "ShockWaveNinja",
                  [&](Arena& arena) {
                      stepIntoReach(arena);
                      waitForDeath(arena);
                      Retry(arena);
                  }},
             Case{"killed by the ring, then revived at once", "ShockWaveNinja",
                  [&](Arena& arena) {
                      stepIntoReach(arena);
                      waitForDeath(arena);
                      Revive(arena);
                  }},
             Case{"killed in the middle of his teleport, then revived", "ShockWaveNinja",
                  [&](Arena& arena) {
                      dieMidTeleport(arena);
                      Revive(arena);
                  }},
             Case{"struck in the ring, then revived", "RaidenNinja",
                  [&](Arena& arena) {
                      stepIntoReach(arena);
                      waitForDeath(arena);
                      Revive(arena);
                  }},
             Case{"killed in the ring while it charges, then retried", "RaidenNinja",
                  [&](Arena& arena) {
                      // SetDead comes right after the landing, so the hero dies before the storm
                      // strikes and the charge is cut off by the retry.
                      stepIntoReach(arena);
                      arena.GetHero().SetDead();
                      Retry(arena);
                  }},
             Case{"killed in the middle of his teleport, then retried", "RaidenNinja",
                  [&](Arena& arena) {
                      dieMidTeleport(arena);
                      Retry(arena);
                  }},
         }) {
        SCOPED_TRACE(fmt::format("{}: {}", each.boss, each.name));
        Arena arena(RoomWith(each.boss), FramesPerSecond);
        each.breakOff(arena);
        // An ASSERT that fails inside breakOff leaves only that function. Without this check the
        // fight would go on from a state that was never reached.
        if (HasFatalFailure())
            continue;
        BeatTheBoss(arena);
    }
}

TEST(NinjaBosses, TheirArenasAreWonByPointerInput)
{
    for (const int level : {18, 30}) {
        SCOPED_TRACE(level);
        Arena arena(level, FramesPerSecond);
        // Nothing moves the hero closer first, so his opening throw has to reach the boss from
        // where the level puts him.
        BeatTheBoss(arena);
    }
}

TEST(NinjaBosses, WhatKillsIsWhatIsDrawn)
{
    {
        SCOPED_TRACE("the storm ninja's ring");
        Arena arena(RoomWith("RaidenNinja"), FramesPerSecond);
        Object& raiden = TheBoss().GetObject();
        const SphereCollider* zone = nullptr;
        for (const auto& component : raiden.GetComponents()) {
            // The boss may carry other colliders, and only a sphere that is a trigger can be the
            // killing zone.
            if (const auto* sphere = dynamic_cast<const SphereCollider*>(component.get());
                sphere && sphere->IsTrigger())
                zone = sphere;
        }
        ASSERT_NE(zone, nullptr);
        const Bounds killing = zone->GetBounds();
        const Object& circle = *raiden.FindChild("MagicCircle");
        const Vec2 drawn = AssetLibrary::Get().Load<Picture>("Bosses/RaidenNinja/MagicCircle.svg").GetWorldSize();
        // Half the width of a sphere's bounds is its radius, so this compares the drawn radius
        // with the deadly one, and the two checks below compare their centres.
        EXPECT_NEAR(drawn.x / 2, (killing.max.x - killing.min.x) / 2, 0.01f);
        EXPECT_NEAR(circle.GetPosition().x, (killing.min.x + killing.max.x) / 2, 0.01f);
        EXPECT_NEAR(circle.GetPosition().y, (killing.min.y + killing.max.y) / 2, 0.01f);
    }
    {
        SCOPED_TRACE("the temple master's ring, as it grows");
        Arena arena(RoomWith("ShockWaveNinja"), FramesPerSecond);
        auto& wave = *TheBoss().GetObject().GetComponentBelow<Weapons::ShockWave>();
        const Emitter& ring = wave.GetObject().GetComponent<ParticleSystem>()->GetEmitters().front();
        // The picture's ring reaches its edges, so the drawn radius is half the particle's size.
        const auto drawnRadius = [&](float age) { return ring.size[0] / 2 * ring.growth.At(age / ring.life[0]); };
        // Started directly, with no hero in reach and no wind-up. The time is taken right after
        // it, before a frame runs, so `age` counts from the start of both the wave and its
        // picture.
        wave.Attack();
        const double start = Now();
        int samples = 0;
        // Stops just before the particle's life is over, so that the last sample still falls on a
        // ring that is drawn.
        arena.RunFor(ring.life[0] - 0.02f, [&] {
            const float age = float(Now() - start);
            EXPECT_NEAR(wave.GetRadius(), drawnRadius(age), 0.08f) << "at " << age << " s";
            ++samples;
        });
        // Makes sure that the comparison really ran over many frames, since a callback that was
        // never called would pass unnoticed.
        EXPECT_GT(samples, 10);
        // At the end of its life the growth is read at 1, and the particle must then be 4.8 across
        // to give a radius of 2.4.
        EXPECT_NEAR(drawnRadius(ring.life[0]), 2.4f, 0.01f);
    }
}

} // namespace
} // namespace NinjaBossTests
