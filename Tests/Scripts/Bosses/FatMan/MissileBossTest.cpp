#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/EnemyProperties/Quibbon.h"
#include "Scripts/Characters/Gangster/BossFatMan.h"
#include "Scripts/Characters/Quibbon/BossAcidQuibbon.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Scripts/Ui/Boss/BossHp.h"
#include "Scripts/Ui/Boss/CountDownDial.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"
#include "Scripts/Weapons/HeroWeapons/HeroWeapon.h"
#include "Tests/Support/Arena.h"
#include "Tools/Driver/Bot.h"
#include "Tools/Driver/RoomMap.h"

#include <gtest/gtest.h>

using namespace Engine;
using Characters::EnemyProperties::Boss;
using Characters::Gangster::BossFatMan;
using Managers::GameManager;
using Managers::LevelManager;
using Weapons::EnemyWeapons::EnemyWeaponMissile;

namespace BossTests {
using namespace Testing;
namespace {

constexpr int FramesPerSecond = 60;

/// The two missile bosses, which share their fight.
constexpr const char* Bosses[] = {"Bosses/FatMan/BossFatMan", "Bosses/AcidQuibbon/BossAcidQuibbon"};

/// A bare hall, five wide and eleven high, with the boss across the floor from the hero. His second and third points
/// hang in the open, so that the hero sees him from anywhere.
Room Hall(std::string_view boss, Vec2 hero = {-1.9f, 0}, Vec2 bossAt = {1.5f, 0})
{
    Room room;
    // clang-format off
    room.walls = {
        {{-7, -4}, {7, 0}},
        {{-7, 11}, {7, 15}},
        {{-7, -0.5f}, {-2.5f, 11.5f}},
        {{2.5f, -0.5f}, {7, 11.5f}},
    };
    // clang-format on
    room.hero = hero;
    room.extra = fmt::format("  - {{template: {}, at: [{}, {}], facing: left, second: [-2.4, 5], third: [0, 7.5]}}\n",
                             boss, bossAt.x, bossAt.y);
    return room;
}

struct Fight {
    BossFatMan& boss;
    Boss& property;
    Ref<EnemyWeaponMissile> missile;
    Ref<Object> dial;
};

Fight Find()
{
    auto* boss = LevelManager::Instance->currentDynamicObjects->GetObject().GetComponentBelow<BossFatMan>();
    if (!boss)
        throw std::runtime_error("there is no boss in the level");
    Object& root = boss->GetObject();
    auto* property = root.GetComponentBelow<Boss>(Search::IncludeInactive);
    auto* dial = root.GetComponentBelow<Ui::Boss::CountDownDial>(Search::IncludeInactive);
    if (!property || !dial)
        throw std::runtime_error("the boss has no boss property or no dial");
    return {*boss, *property, boss->GetEnemyWeapon<EnemyWeaponMissile>(), &dial->GetObject()};
}

bool HeroIsDead()
{
    const Characters::Hero* hero = LevelManager::Instance->currentHero.Get();
    return !hero || hero->isDead;
}

bool InFlight(const EnemyWeaponMissile& missile)
{
    return missile.isRelease && !missile.isDestroy;
}

Vec2 Chest(const Characters::Character& character)
{
    return character.chest->GetPosition();
}

/// Plays as a player would: goes after the kunai once it has landed, strikes whenever the boss can be hit, and steps
/// out of the way of each glob by throwing across its path and teleporting after the kunai. Gives up after `seconds`
/// of game time.
void PlayToTheEnd(Arena& arena, float seconds, const std::function<void()>& eachFrame = {})
{
    constexpr double Settle = 0.6; // Seconds of game time for a throw to land before the hero goes after it.
    const auto& kunai = Managers::WeaponManager::Instance->GetCurrentHeroWeapon();
    const double end = Clock::Get().GetGameTime() + seconds;
    double thrownAt = -Settle;
    bool met = false; // The glob in flight has had its throw.
    while (Clock::Get().GetGameTime() < end && !GameManager::Instance->finishLevel && !HeroIsDead()) {
        const Fight fight = Find();
        const bool incoming = fight.missile && InFlight(*fight.missile);
        met = met && incoming;
        if (incoming && !met && kunai.isGrabbed) {
            constexpr float Aside = 0.45f; // Seconds of game time for the kunai to get clear of the glob's blast.
            const Vec2 path = arena.GetChest() - Vec2{fight.missile->GetObject().GetPosition()};
            Vec2 across = Normalized(Vec2{-path.y, path.x});
            // Toward the middle of the hall, where there is room.
            if (across.x * arena.GetChest().x > 0)
                across = -across;
            arena.Throw(across);
            arena.RunFor(Aside);
            arena.Teleport();
            arena.RunUntil([&] { return kunai.isGrabbed || HeroIsDead(); }, 1);
            thrownAt = Clock::Get().GetGameTime();
            met = true;
        } else if (!kunai.isGrabbed && (Clock::Get().GetGameTime() - thrownAt > Settle || (incoming && !met))) {
            met = met || incoming;
            arena.Teleport();
            arena.RunUntil([&] { return kunai.isGrabbed || HeroIsDead(); }, 1);
        } else if (kunai.isGrabbed && !fight.property.invulnerable && !fight.property.isMoving && !fight.boss.isDead) {
            // Straight at him when he is in sight, and else to the nearest place from which he is.
            const Driver::RoomMap room;
            const Vec2 boss = Chest(fight.boss);
            const Vec2 target = room.IsClear(arena.GetChest(), boss)
                                    ? boss
                                    : room.FindNextStop(arena.GetChest(), [&](const Vec2& place) {
                                          return room.IsClear(place, boss) && room.IsClear(place - Vec2{0, 0.3f}, boss);
                                      });
            arena.Throw(target - arena.GetChest());
            thrownAt = Clock::Get().GetGameTime();
        }
        arena.GetGame().RunFrames(1);
        if (eachFrame)
            eachFrame();
    }
}

TEST(MissileBoss, AnnouncesEachSpitWithItsDialAndKillsAHeroWhoStandsStill)
{
    // From across the floor, and from high above him, where the glob's way ends in the floor at his feet.
    for (const auto& [kind, bossAt] : {std::pair{Bosses[0], Vec2{1.5f, 0}},
                                       {Bosses[0], Vec2{1.2f, 4}},
                                       {Bosses[1], Vec2{1.5f, 0}},
                                       {Bosses[1], Vec2{1.2f, 4}}}) {
        SCOPED_TRACE(fmt::format("{} at {}, {}", kind, bossAt.x, bossAt.y));
        Arena arena(Hall(kind, {-1.9f, 0}, bossAt), FramesPerSecond);
        Fight fight = Find();
        // The attempt begins with the hero's first touch: a throw straight up, well clear of the boss.
        arena.Throw({0, 1});
        arena.Teleport();

        // He gives a new arrival four seconds before his first wind-up.
        const int shown = arena.RunUntil([&] { return fight.dial->IsActive(); }, 6);
        ASSERT_GE(shown, 0) << "no dial";
        EXPECT_TRUE(fight.boss.isFlip) << "he faces a hero on his left";
        const double dialAt = Clock::Get().GetGameTime();
        ASSERT_GE(arena.RunUntil([&] { return fight.missile->isRelease; }, 2), 0) << "no spit";
        EXPECT_GE(Clock::Get().GetGameTime() - dialAt, 1.0) << "the spit came before the dial had run down";
        EXPECT_FALSE(fight.dial->IsActive());

        // Aimed through where the hero stands, not at his chest.
        const Vec2 heroAt = arena.GetHero().GetObject().GetPosition();
        const Vec2 from = fight.missile->GetObject().GetPosition();
        ASSERT_GE(arena.RunUntil([&] { return HeroIsDead(); }, 3), 0) << "the glob missed";
        const Vec2 way = Normalized(heroAt - from);
        EXPECT_GT(glm::dot(way, Normalized(Vec2{fight.missile->GetObject().GetPosition()} - from)), 0.99f);
        EXPECT_FALSE(fight.boss.isDead) << "the boss died of his own glob";
        EXPECT_EQ(fight.property.currentHp, 3);
    }
}

TEST(MissileBoss, AHeroWhoTeleportsAwayFromTheGlobLives)
{
    for (const char* kind : Bosses) {
        SCOPED_TRACE(kind);
        Arena arena(Hall(kind), FramesPerSecond);
        Fight fight = Find();
        arena.Throw({-0.3f, 1});
        ASSERT_GE(arena.RunUntil([&] { return fight.missile->isRelease; }, 7), 0);
        arena.Teleport();
        EXPECT_GE(arena.RunUntil([&] { return fight.missile->isDestroy; }, 3), 0);
        arena.RunFor(0.5f);
        EXPECT_FALSE(HeroIsDead());
        // And the next one comes, once the glob has gone.
        EXPECT_GE(arena.RunUntil([&] { return fight.missile->isRelease && !fight.missile->isDestroy; }, 5), 0);
    }
}

TEST(MissileBoss, ThreeStrikesOfTheKunaiWinTheFight)
{
    for (const char* kind : Bosses) {
        SCOPED_TRACE(kind);
        Arena arena(Hall(kind), FramesPerSecond);
        Fight fight = Find();
        const Vec2 start = fight.boss.GetObject().GetPosition();
        const auto& bar = *fight.boss.GetObject().GetComponentBelow<Ui::Boss::BossHp>(Search::IncludeInactive);
        std::vector<int> hp{fight.property.currentHp};
        std::vector<double> hitAt;
        std::vector<Vec2> stands;
        PlayToTheEnd(arena, 40, [&] {
            if (fight.property.currentHp == hp.back())
                return;
            hp.push_back(fight.property.currentHp);
            hitAt.push_back(Clock::Get().GetGameTime());
            const int left =
                int(std::ranges::count_if(bar.GetItems(), [](const auto& item) { return item->IsActive(); }));
            EXPECT_EQ(left, hp.back()) << "the bar shows every hit";
            if (fight.property.currentHp > 0) {
                arena.RunUntil([&] { return !fight.property.isMoving; }, 1);
                stands.emplace_back(fight.boss.GetObject().GetPosition());
                EXPECT_TRUE(fight.property.invulnerable) << "he comes back shielded";
            }
        });
        EXPECT_EQ(hp, (std::vector<int>{3, 2, 1, 0}));
        ASSERT_EQ(stands.size(), 2U);
        EXPECT_LT(glm::distance(stands[0], start + Vec2{-2.4f, 5}), 0.01f);
        EXPECT_LT(glm::distance(stands[1], start + Vec2{0, 7.5f}), 0.01f);
        for (std::size_t hit = 1; hit < hitAt.size(); ++hit)
            EXPECT_GE(hitAt[hit] - hitAt[hit - 1], 3.0) << "a hit landed through the shield";
        EXPECT_TRUE(fight.boss.isDead);
        EXPECT_FALSE(HeroIsDead());
        EXPECT_TRUE(GameManager::Instance->finishLevel);
    }
}

TEST(MissileBoss, EachArenaCanBeWonThroughTheScreen)
{
    for (const int level : {6, 12}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Arena arena(level, FramesPerSecond);
        PlayToTheEnd(arena, 60);
        EXPECT_TRUE(Find().boss.isDead);
        EXPECT_FALSE(HeroIsDead());
    }
}

/// The moments of a fight at which something may cut in.
enum class Moment { WindUp, GlobInFlight, Teleporting, Shielded };

bool ComesTo(Arena& arena, const Fight& fight, Moment moment)
{
    const auto reached = [&] {
        switch (moment) {
        case Moment::WindUp: return fight.dial->IsActive();
        case Moment::GlobInFlight: return InFlight(*fight.missile);
        case Moment::Teleporting: return fight.property.isMoving && !fight.boss.GetCollider()->IsEnabled();
        case Moment::Shielded: return fight.property.invulnerable && !fight.property.isMoving;
        }
        return false;
    };
    // A teleport or a shield needs a hit first.
    if (moment == Moment::Teleporting || moment == Moment::Shielded)
        fight.boss.AddDamage();
    return arena.RunUntil(reached, 5) >= 0;
}

constexpr std::pair<Moment, const char*> Moments[] = {
    {Moment::WindUp, "wind-up"},
    {Moment::GlobInFlight, "glob in flight"},
    {Moment::Teleporting, "teleport"},
    {Moment::Shielded, "shield"},
};

TEST(MissileBoss, AHitAtAnyMomentLeavesAFightThatCanBeWon)
{
    for (const char* kind : Bosses) {
        for (const auto& [moment, name] : Moments) {
            SCOPED_TRACE(fmt::format("{}, hit during the {}", kind, name));
            // Away from the walls, with room to step aside either way.
            Arena arena(Hall(kind, {-0.8f, 0}), FramesPerSecond);
            Fight fight = Find();
            arena.Throw({0, 1});
            arena.Teleport();
            ASSERT_TRUE(ComesTo(arena, fight, moment));
            const int before = fight.property.currentHp;
            if (moment == Moment::Teleporting) {
                // On his way there is nothing of him for the kunai to meet.
                EXPECT_FALSE(fight.boss.GetCollider()->IsEnabled());
            } else if (moment == Moment::GlobInFlight) {
                // Thrown back along the glob's way, the kunai bursts it and strikes him.
                arena.Throw(Chest(fight.boss) - arena.GetChest());
                EXPECT_GE(arena.RunUntil([&] { return fight.property.currentHp < before; }, 2), 0);
                EXPECT_TRUE(fight.missile->isDestroy);
                EXPECT_FALSE(HeroIsDead());
            } else {
                fight.boss.AddDamage();
                // Only the shield turns a hit away.
                EXPECT_EQ(fight.property.currentHp, moment == Moment::Shielded ? before : before - 1);
                if (moment != Moment::Shielded) {
                    EXPECT_FALSE(fight.dial->IsActive()) << "the hit cuts the wind-up short";
                }
            }
            PlayToTheEnd(arena, 40);
            EXPECT_TRUE(fight.boss.isDead);
            EXPECT_FALSE(HeroIsDead());
        }
    }
}

TEST(MissileBoss, AFightGoesOnAfterTheHerosDeathAtAnyMoment)
{
    // A revive puts a new hero in the same fight; a retry rebuilds the boss, whole, while the old one may be mid-move.
    const auto homeIsUp = [] {
        return std::ranges::count(Driver::Playtest::FindControls(), "Home/Play", &Driver::Control::name) > 0;
    };
    for (const bool retry : {false, true}) {
        for (const auto& [moment, name] : Moments) {
            SCOPED_TRACE(fmt::format("{} after a death during the {}", retry ? "retry" : "revive", name));
            Arena arena(Hall(Bosses[0]), FramesPerSecond);
            Fight fight = Find();
            arena.Throw({0, 1});
            arena.Teleport();
            ASSERT_TRUE(ComesTo(arena, fight, moment));
            // The glob kills him itself; at the other moments something else has.
            if (moment == Moment::GlobInFlight)
                ASSERT_GE(arena.RunUntil(HeroIsDead, 3), 0);
            else
                arena.GetHero().SetDead();
            arena.RunFor(0.5f);
            if (retry) {
                ASSERT_TRUE(arena.GetGame().Tap("Lose/Retry"));
                ASSERT_GE(arena.RunUntil(homeIsUp, 3), 0);
                arena.GetGame().Tap("Home/Play");
                ASSERT_GE(arena.RunUntil(Driver::Bot::CanPlay, 3), 0);
            } else {
                GameManager::Instance->Revive();
            }
            arena.RunFor(0.5f);
            const Fight after = Find();
            if (retry) {
                EXPECT_EQ(after.property.currentHp, 3);
                EXPECT_FALSE(after.property.isMoving);
            } else {
                EXPECT_EQ(&after.boss, &fight.boss);
            }
            PlayToTheEnd(arena, 40);
            EXPECT_TRUE(Find().boss.isDead);
            EXPECT_FALSE(HeroIsDead());
        }
    }
}

TEST(AcidQuibbon, EveryStrikeKnocksOffHalfOfHisArmourShieldedOrNot)
{
    Arena arena(Hall(Bosses[1]), FramesPerSecond);
    Fight fight = Find();
    const auto worn = [&] {
        int count = 0;
        fight.boss.GetObject().Visit(Search::IncludeInactive, [&](Object& object) {
            if (auto* prop = object.GetComponent<Weapons::EnemyWeapons::EnemyWeapon>();
                prop && prop != fight.missile.Get() && !prop->isDrop)
                ++count;
        });
        return count;
    };
    ASSERT_EQ(worn(), 5);
    // Five props: two, then two more on a hit that the shield turns away, then the last.
    for (const auto& [hp, left] : {std::pair{2, 3}, {2, 1}, {1, 0}}) {
        arena.RunUntil([&] { return !fight.property.isMoving; }, 1);
        if (hp == 1)
            arena.RunUntil([&] { return !fight.property.invulnerable; }, 4);
        fight.boss.AddDamage();
        EXPECT_EQ(fight.property.currentHp, hp);
        EXPECT_EQ(worn(), left);
    }
}

} // namespace
} // namespace BossTests
