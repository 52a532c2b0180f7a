#include "Engine/Animation/AimSolver.h"
#include "Scripts/Characters/EnemyProperties/ShieldZone.h"
#include "Scripts/Characters/Mafia/BazookaMafia.h"
#include "Scripts/Characters/Mafia/BombMafia.h"
#include "Scripts/Characters/Mafia/ShieldBatonMafia.h"
#include "Scripts/Characters/Mafia/ShieldPistolMafia.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Weapons/EnemyWeapons/BulletPistol.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"
#include "Scripts/Weapons/EnemyWeapons/Gun.h"
#include "Scripts/Weapons/EnemyWeapons/Shield.h"
#include "Tests/Support/Arena.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Characters::Mafia;
using Weapons::EnemyWeapons::EnemyWeaponMissile;

namespace MafiaTests {
using namespace Testing;
namespace {

constexpr int FramesPerSecond = 60;

/// Five wide, so that the camera sees all of it, and nine high, with a ledge on the left to throw down from.
Room Yard(const std::string& placements)
{
    Room room;
    // clang-format off
    room.walls = {
        {{-7, -4}, {7, 0}},
        {{-7, 9}, {7, 13}},
        {{-7, -0.5f}, {-2.5f, 9.5f}},
        {{2.5f, -0.5f}, {7, 9.5f}},
        {{-3, 3}, {-0.9f, 3.5f}},
    };
    // clang-format on
    room.hero = {-1.8f, 0};
    room.extra = placements;
    return room;
}

std::string Place(std::string_view kind, const Vec2& at, std::string_view more = "")
{
    return fmt::format("  - {{template: Characters/Mafia/{}, at: [{}, {}]{}}}\n", kind, at.x, at.y, more);
}

template <class T>
T& Find()
{
    T* found = Managers::LevelManager::Instance->currentDynamicObjects->GetObject().GetComponentBelow<T>();
    if (!found)
        throw std::runtime_error("it is not in the level");
    return *found;
}

template <class T>
T& FindOn(const Engine::Component& owner)
{
    T* found = owner.GetObject().GetComponentBelow<T>(Search::IncludeInactive);
    if (!found)
        throw std::runtime_error("it has none");
    return *found;
}

bool HeroIsDead()
{
    const Characters::Hero* hero = Managers::LevelManager::Instance->currentHero.Get();
    return !hero || hero->isDead;
}

TEST(BazookaMafia, AimsAtAHeroInViewAndBlowsHimUp)
{
    Arena arena(Yard(Place("BazookaMafia", {1.5f, 0}, ", facing: left")), FramesPerSecond);
    auto& mafia = Find<BazookaMafia>();
    auto& solver = FindOn<AimSolver>(mafia);
    Ref<EnemyWeaponMissile> rocket = &FindOn<EnemyWeaponMissile>(mafia);

    // The arm rises onto the hero over the wind-up, and the launcher points at his chest by the shot.
    ASSERT_GE(arena.RunUntil([&] { return solver.IsEnabled(); }, 4), 0) << "it never aimed";
    float lastWeight = solver.positionWeight;
    bool rising = true;
    arena.RunUntil(
        [&] {
            rising = rising && solver.positionWeight >= lastWeight;
            lastWeight = solver.positionWeight;
            return rocket->isRelease;
        },
        2);
    EXPECT_TRUE(rising);
    EXPECT_GT(lastWeight, 0.9f);
    const Vec3 barrel = FindOn<Weapons::EnemyWeapons::Gun>(mafia).GetDirection();
    const Vec3 toHero = Normalized(Vec3{arena.GetChest(), 0} - mafia.chest->GetPosition());
    EXPECT_GT(glm::dot(Normalized(Vec3{Vec2{barrel}, 0}), toHero), 0.97f);

    ASSERT_GE(arena.RunUntil([&] { return HeroIsDead(); }, 3), 0) << "the rocket missed";
    EXPECT_FALSE(mafia.isDead) << "the thrower died of his own rocket";
    EXPECT_GE(arena.RunUntil([&] { return rocket->isDestroy; }, 3), 0);
}

TEST(BazookaMafia, KilledWhileAimingDropsItsLauncherAndFiresNothing)
{
    Arena arena(Yard(Place("BazookaMafia", {1.5f, 0}, ", facing: left")), FramesPerSecond);
    auto& mafia = Find<BazookaMafia>();
    auto& solver = FindOn<AimSolver>(mafia);
    auto& launcher = FindOn<Weapons::EnemyWeapons::Gun>(mafia);
    Ref<EnemyWeaponMissile> rocket = &FindOn<EnemyWeaponMissile>(mafia);

    ASSERT_GE(arena.RunUntil([&] { return solver.IsEnabled(); }, 4), 0);
    arena.Throw({1, 0.05f});
    ASSERT_GE(arena.RunUntil([&] { return mafia.isDead; }, 1.5f), 0) << "the kunai missed";
    EXPECT_FALSE(solver.IsEnabled());
    EXPECT_TRUE(launcher.isDrop);
    arena.RunFor(3);
    EXPECT_FALSE(rocket->isRelease);
    EXPECT_FALSE(HeroIsDead());
    // The launcher lies on the floor of the level, not in the air or through it.
    const Vec3 fallen = launcher.GetObject().GetPosition();
    EXPECT_GT(fallen.y, -0.05f);
    EXPECT_LT(fallen.y, 0.6f);
}

TEST(BazookaMafia, FiresOnAfterTheHeroDiesOrIsRevivedDuringItsAttack)
{
    // A hero dead before the aim began leaves nothing aimed at: the shot is judged from where his chest is. One who
    // is revived in the middle of the aim is destroyed under it, and the aim stops following him.
    for (const bool beforeTheAim : {true, false}) {
        SCOPED_TRACE(beforeTheAim ? "dead before the aim" : "revived during the aim");
        Arena arena(Yard(Place("BazookaMafia", {1.5f, 0}, ", facing: right")), FramesPerSecond);
        auto& mafia = Find<BazookaMafia>();
        auto& solver = FindOn<AimSolver>(mafia);
        Ref<EnemyWeaponMissile> rocket = &FindOn<EnemyWeaponMissile>(mafia);
        // He faces away, so the attack shows itself by his turning round, a frame before the aim begins.
        const auto started = [&] { return beforeTheAim ? mafia.isFlip : solver.IsEnabled(); };
        ASSERT_GE(arena.RunUntil(started, 4), 0);
        ASSERT_EQ(solver.IsEnabled(), !beforeTheAim);
        arena.GetHero().SetDead();
        if (!beforeTheAim)
            Managers::LevelManager::Instance->Revive();
        EXPECT_GE(arena.RunUntil([&] { return rocket->isDestroy; }, 4), 0) << "the shot never ended";
        EXPECT_FALSE(mafia.isDead);
        EXPECT_GT(mafia.GetObject().GetPosition().x, 1.4f);
    }
}

TEST(BombMafia, LobsABombOverToTheWallBehindTheHero)
{
    Room room = Yard(Place("BombMafia", {1.5f, 0}, ", facing: left"));
    room.hero = {-2.1f, 0};
    Arena arena(room, FramesPerSecond);
    auto& mafia = Find<BombMafia>();
    Ref<EnemyWeaponMissile> bomb = &FindOn<EnemyWeaponMissile>(mafia);

    ASSERT_GE(arena.RunUntil([&] { return bomb->isRelease; }, 5), 0) << "it never threw";
    std::vector<Vec2> path{bomb->GetObject().GetPosition()};
    const int flight = arena.RunUntil(
        [&] {
            path.emplace_back(bomb->GetObject().GetPosition());
            return bomb->isDestroy;
        },
        3);
    ASSERT_GE(flight, 0) << "the arc never ended";
    // It rises clear of the straight line from the hand to where it lands.
    const Vec2 from = path.front();
    const Vec2 to = path[path.size() - 2];
    float above = 0;
    for (const Vec2& point : path) {
        const float share = std::clamp((point.x - from.x) / (to.x - from.x), 0.0f, 1.0f);
        above = std::max(above, point.y - glm::mix(from.y, to.y, share));
    }
    EXPECT_GT(above, 0.1f) << "it flew straight";
    EXPECT_TRUE(HeroIsDead());
    EXPECT_FALSE(mafia.isDead) << "the thrower died of his own bomb";
    // A new one grows back in his hand.
    EXPECT_GE(arena.RunUntil([&] { return bomb->isReady; }, 3), 0);
}

TEST(ShieldBatonMafia, PatrolsAndClubsOnlyAHeroInReach)
{
    for (const auto& [reach, dies] : {std::pair{0.75f, true}, {2.4f, false}}) {
        SCOPED_TRACE(fmt::format("hero {} in front", reach));
        Room room = Yard(Place("ShieldBatonMafia", {1, 0}, ", facing: left"));
        room.hero = {1 - reach, 0};
        Arena arena(room, FramesPerSecond);
        auto& mafia = Find<ShieldBatonMafia>();
        auto& zone = FindOn<Characters::EnemyProperties::ShieldZone>(mafia);
        bool loweredGuard = false;
        arena.RunFor(2, [&] { loweredGuard = loweredGuard || !zone.GetObject().IsActive(); });
        EXPECT_EQ(HeroIsDead(), dies);
        EXPECT_EQ(loweredGuard, dies) << "the shield stays up unless he swings";
        EXPECT_TRUE(zone.GetObject().IsActive()) << "and it comes up again after the swing";
    }

    Arena arena(Yard(Place("ShieldBatonMafia", {-1, 0}, ", points: [-1, 1.5]")), FramesPerSecond);
    const auto& mafia = Find<ShieldBatonMafia>();
    EXPECT_GE(arena.RunUntil([&] { return mafia.GetObject().GetPosition().x > 1.49f; }, 9), 0);
}

TEST(ShieldPistolMafia, FiresAVolleyAtTheEndItGuards)
{
    // He walks from the right end to the left one, 1.5 units, and stops there.
    for (const auto& [guards, fires] : {std::pair{"Left", true}, {"Right", false}, {"Both", true}}) {
        SCOPED_TRACE(guards);
        Room room =
            Yard(Place("ShieldPistolMafia", {2.2f, 0}, fmt::format(", points: [0.7, 2.2], guards: {}", guards)));
        room.hero = {-2.4f, 0};
        Arena arena(room, FramesPerSecond);
        auto& mafia = Find<ShieldPistolMafia>();
        std::vector<Ref<Weapons::EnemyWeapons::BulletPistol>> bullets =
            mafia.GetObject().GetComponentsBelow<Weapons::EnemyWeapons::BulletPistol>(Search::IncludeInactive);
        ASSERT_EQ(bullets.size(), 3U);

        // First delay 2 s, walk 3 s, aim 0.5 s, three shots 0.6 s apart.
        arena.RunFor(8);
        const auto fired = std::ranges::count_if(bullets, [](const auto& bullet) { return bullet->isRelease; });
        EXPECT_EQ(fired, fires ? 3 : 0);
        EXPECT_EQ(HeroIsDead(), fires);
    }
}

TEST(ShieldPistolMafia, GuardingBothEndsFiresAtEveryArrival)
{
    // The hero waits on the ledge, above the line of fire. Both ends are clear of the walls: a muzzle inside one
    // would find no wall to fire at.
    Room room = Yard(Place("ShieldPistolMafia", {1.5f, 0}, ", points: [0, 1.5], guards: Both"));
    room.hero = {-1.8f, 3.5f};
    Arena arena(room, FramesPerSecond);
    auto& mafia = Find<ShieldPistolMafia>();
    Ref<Weapons::EnemyWeapons::BulletPistol> first =
        mafia.GetObject().GetComponentBelow<Weapons::EnemyWeapons::BulletPistol>(Search::IncludeInactive);
    // Each volley makes the first bullet ready and fires it in the same moment: count its flights.
    int volleys = 0;
    bool wasFlying = false;
    arena.RunFor(20, [&] {
        const bool flying = first->isRelease && !first->isDestroy;
        volleys += flying && !wasFlying;
        wasFlying = flying;
    });
    EXPECT_GE(volleys, 2);
    EXPECT_FALSE(HeroIsDead());
}

TEST(ShieldedMafia, TheShieldTurnsTheKunaiOnlyFromTheFront)
{
    struct Approach {
        const char* name;
        Vec2 hero;
        Vec2 mafia;
        const char* facing;
        Vec2 throwing;
        bool dies;
    };
    constexpr Approach Approaches[] = {
        {"the front", {-1.8f, 0}, {1, 0}, "left", {1, 0.1f}, false},
        {"behind", {-1.8f, 0}, {1, 0}, "right", {1, 0.1f}, true},
        {"above", {-0.95f, 3.5f}, {0.4f, 0}, "left", {0.45f, -1}, true},
    };
    for (const char* kind : {"ShieldBatonMafia", "ShieldPistolMafia"}) {
        for (const Approach& approach : Approaches) {
            SCOPED_TRACE(fmt::format("{} from {}", kind, approach.name));
            Room room = Yard(Place(kind, approach.mafia, fmt::format(", facing: {}", approach.facing)));
            room.hero = approach.hero;
            Arena arena(room, FramesPerSecond);
            auto& mafia = Find<Characters::Enemy>();
            Ref<Weapons::EnemyWeapons::Shield> shield = &FindOn<Weapons::EnemyWeapons::Shield>(mafia);
            arena.Throw(approach.throwing);
            arena.RunFor(2);
            EXPECT_EQ(mafia.isDead, approach.dies);
            EXPECT_EQ(shield->isDrop, approach.dies);
            if (approach.dies) {
                // The shield is thrown off the body, and comes to rest on the floor of the level.
                const Vec3 fallen = shield->GetObject().GetPosition();
                EXPECT_GT(fallen.y, -0.05f);
                EXPECT_LT(fallen.y, 0.6f);
            }
        }
    }
}

} // namespace
} // namespace MafiaTests
