/*
 * Puts one boss at a time into a small walled room, runs the game at a fixed frame rate and checks
 * when and where he moves, fires, is hurt and dies. Helpers write the room and the boss as
 * template text, then look the live boss up through the level manager, so they need an Arena that
 * is already running. Expected times are summed from the constants at the top and compared with
 * differences of Now() to within a few frames. Several tests end in BeatIt, which shows that the
 * fight can still be won after whatever the test did to it.
 */
#include "App/Game.h"
#include "Engine/Core/Clock.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/Node.h"
#include "Engine/Loading/Template.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/Blocks/Laser.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/Mafia/BossJetpackLaser.h"
#include "Scripts/Characters/Mafia/BossMafiaBazooka.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/VfxManager.h"
#include "Scripts/Weapons/EnemyWeapons/Boss/BossMafiaLaserGun.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"
#include "Tests/Support/Arena.h"
#include "Tools/Driver/Bot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using Characters::Enemy;
using Characters::EnemyProperties::Boss;
using Characters::Mafia::BossJetpackLaser;

namespace LaserBossTests {
using namespace Testing;
namespace {

constexpr int FramesPerSecond = 60;
constexpr float Frame = 1.0f / FramesPerSecond;
/// From the start of a cycle to the beam: the pause, the dial and the firing pose.
constexpr float ToBeam = 0.25f + 1.5f + 0.1f;
// From a hit until he stands at his next point, where a new cycle starts. The next beam is
// therefore due Teleport + ToBeam after the hit.
constexpr float Teleport = Boss::HitPause + Boss::TeleportTime;
// The longest wait for the shield to drop after a hit, used as a time limit and not as an exact
// length.
constexpr float Shielded = 3.1f;

constexpr Vec2 Home{1, 3.5f};
constexpr float MinX = -2.5f;
constexpr float MaxX = 2.5f;
constexpr float Speed = 2;

struct Kind {
    const char* name;
    const char* folder; ///< Under Bosses/, and the name of its template there.
};
constexpr Kind LaserBosses[] = {{"the mafia's", "MafiaLaser"}, {"the Quibbons'", "ZindrakLaser"}};

/// Eight wide and twelve high, with a ledge high on the left from where the hero can see the boss but no beam reaches
/// him, since it points down.
Room RoomWith(const std::string& boss, Vec2 hero = {-2.8f, 7})
{
    Room room;
    // Boxes given by two corners. The side walls reach half a unit into floor and ceiling, so the
    // corners have no gap. The last box is the ledge: its top is at 7, the height at which the
    // hero stands by default.
    room.walls = {
        {{-7, -4}, {7, 0}},    {{-7, 11.5f}, {7, 15.5f}},   {{-7, -0.5f}, {-4, 12}},
        {{4, -0.5f}, {7, 12}}, {{-4.5f, 6.5f}, {-1.5f, 7}},
    };
    room.hero = hero;
    room.extra = boss;
    return room;
}

/// Six wide, as the harbour is, so that the camera sees the hero and the bazooka boss at once: he shoots only then.
Room Dock(const std::string& boss)
{
    Room room;
    room.walls = {
        {{-6.5f, -4}, {6.5f, 0}},
        {{-6.5f, 11.5f}, {6.5f, 15.5f}},
        {{-6.5f, -0.5f}, {-3, 12}},
        {{3, -0.5f}, {6.5f, 12}},
    };
    room.hero = {-2.2f, 0};
    room.extra = boss;
    return room;
}

std::string LaserBoss(const Kind& kind)
{
    // Doubled braces come out as single ones, and {0} is used twice: "MafiaLaser" gives
    // Bosses/MafiaLaser/BossMafiaLaser. The second point is an offset from `at`, so [-2, 1] puts
    // him at (-1, 4.5), while minX and maxX are positions in the room.
    return fmt::format("  - {{template: Bosses/{0}/Boss{0}, at: [{1}, {2}], second: [-2, 1], third: [1, 2], "
                       "minX: {3}, maxX: {4}, speed: {5}}}\n",
                       kind.folder, Home.x, Home.y, MinX, MaxX, Speed);
}

// Looks him up afresh on each call, so after a retry it gives the new boss, while a reference kept
// from before belongs to the old one. An empty list makes at() throw.
Enemy& TheBoss()
{
    return *Managers::LevelManager::Instance->currentEnemies.at(0);
}

BossJetpackLaser& TheLaserBoss()
{
    // Casting to a reference throws std::bad_cast for a boss of another type, so a wrong template
    // can't go unnoticed.
    return dynamic_cast<BossJetpackLaser&>(TheBoss());
}

Boss& PropertyOf(Enemy& boss)
{
    return *boss.GetObject().GetComponentBelow<Boss>(Search::IncludeInactive);
}

// The beam's object is inactive while the beam is off, so the search has to include inactive
// objects.
Blocks::Laser& BeamOf(Enemy& boss)
{
    return *boss.GetObject().GetComponentBelow<Blocks::Laser>(Search::IncludeInactive);
}

Vec2 At(const Enemy& boss)
{
    return Vec2{boss.GetObject().GetPosition()};
}

// Game time moves with the frames that the arena runs, so differences can be compared with the
// seconds given to RunFor.
double Now()
{
    return Clock::Get().GetGameTime();
}

bool IsWon()
{
    // A lost level sets finishLevel too, so that flag alone would also accept the hero's death.
    return Managers::GameManager::Instance->finishLevel && !Managers::LevelManager::Instance->currentHero->isDead &&
           TheBoss().isDead;
}

/// Hits it three times, each once its shield is down, and says whether the attempt was won.
void BeatIt(Arena& arena)
{
    for (int hit = 0; hit < 3; ++hit) {
        // RunUntil gives a negative number when the time runs out, hence the comparison with 0
        // here and below. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_GE(arena.RunUntil([] { return !PropertyOf(TheBoss()).invulnerable; }, Shielded), 0);
        // Hits him directly, with no throw, so the result doesn't depend on where the hero stands
        // or on his aim.
        dynamic_cast<Characters::EnemyProperties::IBoss&>(TheBoss()).AddDamage();
        arena.RunFor(Frame);
    }
    EXPECT_GE(arena.RunUntil(IsWon, 1), 0);
}

/// The shortest distance from a point to the drawn beam.
float FromBeam(const Blocks::Laser& beam, const Vec2& point)
{
    const Vec2 start{beam.GetStart()};
    const Vec2 along = Vec2{beam.GetEnd()} - start;
    // The share of the way along the beam at which the point lies nearest, held to 0..1 so that
    // the ends count as ends. For a beam from (1, 3) to (1, 0) and the point (0, 1) it is 6 / 9,
    // the nearest spot is (1, 1) and the distance 1. Start and end must differ, or this divides by
    // zero.
    const float share = glm::clamp(glm::dot(point - start, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::distance(point, start + along * share);
}

// All three texts lack a Boss component, yet the first two must be refused for their own field.
// The checks of speed and of the range therefore have to come before the search for the Boss.
TEST(LaserBoss, AFlightThatCouldNeverEndOrABossWithoutHisPartsIsRefusedAtLoad)
{
    struct Case {
        const char* fields;
        const char* expected;
    };
    // Declared before the game, which is built from its settings, and so destroyed after it.
    Headless headless;
    App::Game game(headless.Settings());
    for (const Case& each : {
             Case{"speed: 0", "expected \"speed\" to be at least 0.01"},
             Case{"minX: 1, maxX: -1", "expected \"minX\" no greater than \"maxX\""},
             Case{"minX: -1, maxX: 1", "expected a Boss on it or below it"},
         }) {
        // The one child serves as both chest and laserObject, so those names resolve and only the
        // fault under test is left to report.
        const std::string text = fmt::format("tag: Enemy\ncomponents:\n  - BossZindrakLaser: {{chest: Chest, "
                                             "setting_SoundEnable: Variables/setting_SoundEnable, laserObject: Chest, "
                                             "{}}}\n  - Quibbon\nchildren: [{{name: Chest}}]\n",
                                             each.fields);
        SCOPED_TRACE(text);
        try {
            // The constructor itself must throw. Reaching the next line is a failure, and an
            // exception of another type isn't caught here, so it fails the test as well.
            Template bad("Bad", Node::Parse(text, "Bad.yaml"));
            ADD_FAILURE() << "it loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(each.expected));
        }
    }
}

TEST(LaserBoss, SweepsGoToMinXThenMaxXThenMinXWithTheBeamOnUntilASecondAfterEach)
{
    for (const Kind& kind : LaserBosses) {
        SCOPED_TRACE(kind.name);
        Arena arena(RoomWith(LaserBoss(kind)), FramesPerSecond);
        const double start = Now();
        // One stretch of beam: when it came on, when it went off, and the x he was flying to.
        struct Sweep {
            double on;
            double off = 0;
            float to;
        };
        std::vector<Sweep> sweeps;
        bool wasOn = false;
        float worstStart = 0;
        // Long enough for three sweeps. A cycle to MinX takes 1.85 + 1.75 + 3 + 1.75 = 8.35 s and
        // one to MaxX 6.35 s, so the third beam goes off after about 19.3 s.
        arena.RunFor(3 * 8.5f, [&] {
            BossJetpackLaser& boss = TheLaserBoss();
            // Acts only on the frame in which the beam changes. As wasOn starts false, the first
            // change is a switch on, so back() has a sweep to close.
            if (boss.IsBeamOn() != wasOn) {
                if (boss.IsBeamOn())
                    sweeps.push_back({Now(), 0, boss.GetTargetPosition()->x});
                else
                    sweeps.back().off = Now();
                wasOn = boss.IsBeamOn();
            }
            const Blocks::Laser& beam = BeamOf(boss);
            // The beam can count as on while its line isn't shown, and its ends are measured only
            // when there is something drawn.
            if (boss.IsBeamOn() && beam.GetObject().FindChild("Line")->IsActive()) {
                EXPECT_NEAR(beam.GetStart().z, 0, 1e-4f);
                EXPECT_NEAR(beam.GetEnd().z, 0, 1e-4f);
                // The beam starts from the drawn gun, a frame's flight behind at most.
                if (auto* gun = boss.GetEnemyWeapon<Weapons::EnemyWeapons::Boss::BossMafiaLaserGun>())
                    worstStart = std::max(worstStart,
                                          glm::distance(Vec2{beam.GetStart()}, Vec2{gun->GetGunTip()->GetPosition()}));
            }
        });
        EXPECT_FALSE(arena.GetHero().isDead);
        // Stops here if there are too few, since the loop below indexes three. A fourth may have
        // begun by the end, at about 24.9 s, so the count isn't exact.
        ASSERT_GE(sweeps.size(), 3u);
        EXPECT_NEAR(sweeps[0].on - start, ToBeam, 2 * Frame);
        const float expected[] = {MinX, MaxX, MinX};
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(sweeps[i].to, expected[i]);
            // Measured from Home.x for each sweep because he flies home in between: 1.75, 0.75 and
            // 1.75 s.
            const float flight = std::abs(expected[i] - Home.x) / Speed;
            EXPECT_NEAR(sweeps[i].off - sweeps[i].on, flight + BossJetpackLaser::BeamAfter, 2 * Frame);
        }
        // In one frame he flies 2 / 60, about 0.033, and 0.02 is left for rounding, so the gap
        // must stay below about 0.053.
        EXPECT_LT(worstStart, Speed * Frame + 0.02f);
    }
}

TEST(LaserBoss, EveryBossKillsAHeroInItsLineAndWhatKillsIsTheDrawnBeam)
{
    // On the floor to the left: the first sweep goes that way.
    for (const Kind& kind : LaserBosses) {
        SCOPED_TRACE(kind.name);
        // The first sweep runs from x = 1 to -2.5 and has covered the 3 units to the hero 1.5 s
        // after the beam comes on, about 3.35 s into the attempt and well within the limit of 6.
        Arena arena(RoomWith(LaserBoss(kind), {-2, 0}), FramesPerSecond);
        bool killedByBeam = false;
        const int frames = arena.RunUntil(
            [&] {
                // Everything is measured in the very frame of his death, before the boss flies on
                // and takes the beam with him.
                Characters::Hero& hero = arena.GetHero();
                if (!hero.isDead)
                    return false;
                const Bounds body = hero.GetCollider()->GetBounds();
                // The drawn line runs through the box round his body.
                const Vec2 middle{(body.min + body.max) / 2.0f};
                // The distance from the middle to a corner is the radius of the circle round the
                // box, so a beam that crosses the box passes this check.
                killedByBeam = TheLaserBoss().IsBeamOn() &&
                               FromBeam(BeamOf(TheBoss()), middle) <= glm::distance(middle, Vec2{body.max});
                return true;
            },
            6);
        EXPECT_GE(frames, 0);
        // Stays false if he didn't die at all, or if something other than the beam killed him.
        EXPECT_TRUE(killedByBeam);
    }
    {
        SCOPED_TRACE("the bazooka boss");
        Arena arena(Dock("  - {template: Bosses/MafiaBazooka/BossMafiaBazooka, at: [1.2, 0]}\n"), FramesPerSecond);
        EXPECT_GE(arena.RunUntil([&] { return arena.GetHero().isDead; }, 8), 0);
    }
}

TEST(LaserBoss, AHitInAnyPhaseStopsTheCycleWhereItIsAndTheNextBeginsAtTheNewPoint)
{
    const float flight = (Home.x - MinX) / Speed;
    struct Phase {
        const char* name;
        float at; ///< Seconds from the start of the attempt.
    };
    // With a flight of 1.75 s the moments are 1, 2.725, 4.1, 5.6 and 7.475 s. They fall into a
    // cycle that sweeps from 1.85 to 3.6, keeps the beam until 4.6, rests until 6.6 and is home at
    // 8.35.
    const Phase phases[] = {
        {"winding up", 1},
        {"sweeping", ToBeam + flight / 2},
        {"with the beam on after the sweep", ToBeam + flight + 0.5f},
        {"resting", ToBeam + flight + 2},
        {"flying home", ToBeam + flight + 3 + flight / 2},
    };
    for (const Kind& kind : LaserBosses) {
        for (const Phase& phase : phases) {
            SCOPED_TRACE(fmt::format("{} boss {}", kind.name, phase.name));
            // A new arena for each phase, so that the hit is the first one of its fight and leads
            // to the second point.
            Arena arena(RoomWith(LaserBoss(kind)), FramesPerSecond);
            arena.RunFor(phase.at);
            BossJetpackLaser& boss = TheLaserBoss();
            // Copied before the hit, because he is about to leave this place.
            const Vec2 struck = At(boss);
            const double hit = Now();
            boss.AddDamage();
            // Checked with no frame run since the hit: the beam has to go off inside AddDamage,
            // not at the next update.
            EXPECT_FALSE(boss.IsBeamOn());
            EXPECT_FALSE(BeamOf(boss).GetObject().IsActive());
            // One frame short of the pause, so he must still be where he was struck.
            arena.RunFor(Boss::HitPause - Frame);
            EXPECT_NEAR(glm::distance(At(boss), struck), 0, 1e-4f);

            // Nothing of the cut cycle comes back: the next beam is the new cycle's, from the second point.
            arena.RunFor(Teleport);
            const Vec2 second = At(boss);
            // The second point is given as [-2, 1], which is one unit above Home.
            EXPECT_NEAR(second.y, Home.y + 1, 1e-3f);
            // Stays at -1 if no beam comes, which then fails the comparison below.
            double nextBeam = -1;
            arena.RunUntil(
                [&] {
                    if (boss.IsBeamOn())
                        nextBeam = Now() - hit;
                    return boss.IsBeamOn();
                },
                ToBeam + 1);
            // Counted from the hit. A leftover timer of the cut cycle would bring a beam at some
            // other moment.
            EXPECT_NEAR(nextBeam, Teleport + ToBeam, 3 * Frame);
            // The sweep is level at the height of the new point, not at the height of Home.
            EXPECT_FLOAT_EQ(boss.GetTargetPosition()->y, second.y);
            BeatIt(arena);
        }
    }
}

TEST(LaserBoss, ARetryOrARevivalAfterTheBeamKilledTheHeroMidSweepGivesAFightThatCanBeWon)
{
    // He starts in the shadow of a low ledge, and steps out into the first sweep.
    constexpr Vec2 Start{-3.3f, 0};
    // Covers the floor from the left wall to x = -2, so the hero at -3.3 is out of reach of a beam
    // from above.
    constexpr Box Shelter{{-4.5f, 2}, {-2, 2.5f}};
    for (const Kind& kind : LaserBosses) {
        for (const bool revive : {false, true}) {
            SCOPED_TRACE(fmt::format("{} boss, {}", kind.name, revive ? "revived" : "retried"));
            Room room = RoomWith(LaserBoss(kind), Start);
            room.walls.push_back(Shelter);
            Arena arena(room, FramesPerSecond);
            // Almost level, so that the kunai flies out beneath the ledge, whose underside is at
            // 2.
            arena.Throw({1, -0.03f});
            // Past the ledge's edge at -2 and still inside the first sweep, which goes on to -2.5.
            ASSERT_GE(arena.RunUntil([&] { return arena.GetKunaiPosition().x > -1.6f; }, 1), 0);
            arena.Teleport();
            ASSERT_GE(arena.RunUntil([&] { return arena.GetHero().isDead; }, 6), 0);
            // A Ref tests false once its object is gone, so it can tell after the retry that the
            // old boss was destroyed. A plain reference couldn't be asked.
            const Ref<Enemy> first = &TheBoss();
            ASSERT_TRUE(TheLaserBoss().IsBeamOn());
            ASSERT_GE(arena.RunUntil([] { return Managers::GameManager::Instance->finishLevel; }, 1), 0);
            if (revive) {
                // Only the hero comes back, where he started: the sweep under way goes on to its end.
                Managers::GameManager::Instance->Revive();
                // A beam lasts 1.75 s of flight and a second more, 2.75 s in all, so what is left
                // of it ends within 3 s.
                ASSERT_GE(arena.RunUntil([] { return !TheLaserBoss().IsBeamOn(); }, 3), 0);
                // He came back under the ledge, so the rest of the sweep must not reach him.
                EXPECT_FALSE(arena.GetHero().isDead);
                EXPECT_EQ(first.Get(), &TheBoss());
            } else {
                Managers::GameManager::Instance->Retry();
                // Tap is tried again every frame until the button is there to take it.
                ASSERT_GE(arena.RunUntil([&] { return arena.GetGame().Tap("Home/Play"); }, 5), 0);
                ASSERT_GE(arena.RunUntil(Driver::Bot::CanPlay, 5), 0);
                EXPECT_FALSE(first);
                // The new boss starts over from his first point, with his beam off until his first sweep.
                EXPECT_FALSE(TheLaserBoss().IsBeamOn());
                EXPECT_NEAR(glm::distance(At(TheBoss()), Home), 0, 1e-4f);
                ASSERT_GE(arena.RunUntil([] { return TheLaserBoss().IsBeamOn(); }, ToBeam + 0.1f), 0);
            }
            BeatIt(arena);
        }
    }
}

TEST(LaserBoss, TheBazookaBossHitDuringHisWindUpLosesHisDialUntilHeAimsAgainFromHisNextPoint)
{
    Arena arena(Dock("  - {template: Bosses/MafiaBazooka/BossMafiaBazooka, at: [1.2, 0], second: [-0.8, 0], "
                     "third: [0.3, 0]}\n"),
                FramesPerSecond);
    // Kept through the whole test, which is possible because nothing here retries the level.
    Enemy& boss = TheBoss();
    Object& dial = *boss.GetObject().FindBelow("Dial");
    ASSERT_GE(arena.RunUntil([&] { return dial.IsActive(); }, 5), 0);
    arena.RunFor(0.3f);
    dynamic_cast<Characters::Mafia::BossMafiaBazooka&>(boss).AddDamage();
    // No frame has run since the hit, so the dial must be hidden by AddDamage itself.
    EXPECT_FALSE(dial.IsActive());
    bool dialDuringTeleport = false;
    arena.RunUntil(
        [&] {
            // Remembers a dial seen in any frame of the teleport, which a single look at the end
            // could miss.
            dialDuringTeleport = dialDuringTeleport || dial.IsActive();
            return !PropertyOf(boss).isMoving;
        },
        1);
    EXPECT_FALSE(dialDuringTeleport);
    // Second is an offset: 1.2 - 0.8 = 0.4.
    EXPECT_NEAR(glm::distance(At(boss), Vec2{0.4f, 0}), 0, 1e-3f);
    // From there he aims at the hero again.
    EXPECT_GE(arena.RunUntil([&] { return dial.IsActive(); }, 5), 0);
    BeatIt(arena);
}

TEST(LaserBoss, TheBazookaBossesRocketBurstsInHisOwnBlastAndStaysInHisLauncherWhenHeDies)
{
    Arena arena(Dock("  - {template: Bosses/MafiaBazooka/BossMafiaBazooka, at: [1.2, 0]}\n"), FramesPerSecond);
    Enemy& boss = TheBoss();
    // The same missile is used again for the next shot: it goes from isDestroy back to isReady, so
    // one reference serves the whole test.
    const auto& rocket = *boss.GetEnemyWeapon<Weapons::EnemyWeapons::EnemyWeaponMissile>();
    ASSERT_GE(arena.RunUntil([&] { return rocket.isDestroy; }, 8), 0);
    // Copied in the frame of the burst, before the rocket is back in the launcher.
    const Vec2 burst{rocket.GetObject().GetPosition()};
    std::vector<std::string> blasts;
    // Collects each effect that is playing on the spot of the burst. The exact match below then
    // fails for a missing, a different or an additional blast.
    for (const auto& effect : Managers::VfxManager::Instance->GetObject().GetComponentsBelow<ParticleSystem>()) {
        if (effect->GetObject().IsActive() && effect->IsPlaying() &&
            glm::distance(Vec2{effect->GetObject().GetPosition()}, burst) < 0.01f)
            blasts.push_back(effect->GetObject().GetName());
    }
    // The dockmaster's own blast, which no other rocket makes.
    EXPECT_THAT(blasts, testing::ElementsAre("RocketExplosion"));

    ASSERT_GE(arena.RunUntil([&] { return rocket.isReady; }, 3), 0);
    // A copy to compare with after his death. The comparison is exact, since a rocket that stays
    // put doesn't move at all.
    const Vec3 ready = rocket.GetObject().GetPosition();
    boss.SetDead();
    arena.RunFor(1);
    EXPECT_FALSE(rocket.isDrop);
    EXPECT_EQ(rocket.GetObject().GetPosition(), ready);
}

TEST(LaserBoss, TheJetpackAndTheBeamFollowTheSoundSettingEvenWhenItChangesBetweenSweeps)
{
    for (const Kind& kind : LaserBosses) {
        SCOPED_TRACE(kind.name);
        Arena arena(RoomWith(LaserBoss(kind)), FramesPerSecond);
        auto& sound = AssetLibrary::Get().Load<Variable<bool>>("Variables/setting_SoundEnable");
        auto& changed = AssetLibrary::Get().Load<GameEvent>("Events/event_SettingChange");
        // The roar sits on the boss himself and can be checked at any time. The hum sits on the
        // beam's object, so it is checked once the next sweep has begun.
        const AudioSource& roar = *TheBoss().GetObject().GetComponent<AudioSource>();
        const AudioSource& hum = *BeamOf(TheBoss()).GetObject().GetComponent<AudioSource>();
        // Goes off, on and off again, so that a change in either direction is seen.
        for (const bool on : {false, true, false}) {
            // Changed while the beam is off, and heard at the next sweep.
            ASSERT_GE(arena.RunUntil([] { return !TheLaserBoss().IsBeamOn(); }, 10), 0);
            // The value is set before the event goes out, so that whoever reads it on the event
            // finds the new one.
            sound.Set(on);
            changed.Raise();
            arena.RunFor(Frame);
            EXPECT_EQ(roar.IsEnabled(), on);
            ASSERT_GE(arena.RunUntil([] { return TheLaserBoss().IsBeamOn(); }, 10), 0);
            arena.RunFor(Frame);
            EXPECT_EQ(hum.IsEnabled(), on);
        }
    }
}

TEST(LaserBoss, TheBotBeatsEachArenaThroughThePointer)
{
    for (const int level : {24, 36, 42}) {
        SCOPED_TRACE(level);
        Arena arena(level, FramesPerSecond);
        // A generous cap in real time; the fight itself runs on the fixed clock.
        Driver::Bot(arena.GetGame()).Play(600);
        // Play may also end without a win, so the outcome is checked here.
        EXPECT_TRUE(IsWon());
    }
}

} // namespace
} // namespace LaserBossTests
