/*
 * Stages bombs, props, lasers, spikes and carrying blocks in one hall and checks how they act on
 * the hero, the enemies and one another. The tests hand lines of YAML from Place and Enemy to
 * Stage, which adds a bystander and builds an arena; Find and Get then reach live objects by name
 * through the current level, while Game throws the kunai or steps time. Stage has to run before
 * the other helpers are used. Loops call it once a round, and each call replaces the arena, so
 * references from an earlier round must not be kept.
 */
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/StripRenderer.h"
#include "Engine/Loading/Node.h"
#include "Engine/Loading/ObjectBuilder.h"
#include "Scripts/Blocks/Bomb.h"
#include "Scripts/Blocks/BreakableBox.h"
#include "Scripts/Blocks/BreakableObjects.h"
#include "Scripts/Blocks/Laser.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Tests/Support/Arena.h"
#include "Tools/Driver/Bot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace HazardTests {
using namespace Testing;
using Characters::Character;
using testing::ContainsRegex;

constexpr Vec2 HeroStart{-6.5f, 0};
// One step of the arena. It has to match the 60 frames a second that Stage asks for, since
// tolerances and short runs are counted in it.
constexpr float Frame = 1 / 60.0f;

/// One placement in the level, written as a line of YAML.
std::string Place(std::string_view templateName, std::string_view name, Vec2 at, std::string_view more = {})
{
    // The comma before `more` is written only when there is more to come. A bomb at {0, 0} gives "
    // - {template: Hazards/Bomb, name: Bomb, at: [0, 0]}" and a line break. Nothing is quoted, so
    // a name with a comma or a brace would break the YAML.
    return fmt::format("  - {{template: {}, name: {}, at: [{}, {}]{}{}}}\n", templateName, name, at.x, at.y,
                       more.empty() ? "" : ", ", more);
}

std::string Enemy(std::string_view name, Vec2 at)
{
    return Place("Characters/HarmLessEnemy", name, at);
}

/// The hall, 14 wide and 6 high, with the hero at its left end and the hazards of the test.
class Hazards : public testing::Test {
protected:
    /// The bystander keeps the attempt going whoever else dies.
    void Stage(const std::string& placements, Vec2 bystander = {6.5f, 0})
    {
        Room room = Room::Hall();
        room.hero = HeroStart;
        room.extra = placements + Enemy("Bystander", bystander);
        // emplace destroys the arena of the previous round before it builds the next, so two of
        // them never exist at once.
        _arena.emplace(room, 60);
    }

    Arena& Game() { return *_arena; }
    static Managers::GameManager& Flow() { return *Managers::GameManager::Instance; }

    /// By name, and then by the names of its children: "Bomb/Look".
    static Object& Find(std::string_view path)
    {
        // For "Bomb/Look" the slash is at 4: FindBelow looks for "Bomb" and the loop then asks it
        // for the child "Look". Without a slash, substr takes the whole path and the loop is
        // skipped.
        const std::size_t slash = path.find('/');
        Object* found =
            Managers::LevelManager::Instance->currentDynamicObjects->GetObject().FindBelow(path.substr(0, slash));
        for (std::size_t at = slash; found && at != std::string_view::npos;) {
            // After the last slash `next` is npos, which makes the length far too great; substr
            // cuts it to what remains, and the loop ends.
            const std::size_t next = path.find('/', at + 1);
            found = found->FindChild(path.substr(at + 1, next - at - 1));
            at = next;
        }
        if (!found)
            throw std::runtime_error(fmt::format("nothing called {} in the level", path));
        return *found;
    }

    // Looks the object up again at each call, so after a retry the same name gives the new level's
    // component.
    template <class T>
    static T& Get(std::string_view name)
    {
        return *Find(name).GetComponent<T>();
    }

    static bool IsDead(std::string_view name) { return Get<Character>(name).isDead; }
    bool HeroIsDead() const { return _arena->GetHero().isDead; }

    /// Moves a character by hand, as a fall or a push might.
    static void Move(Character& character, Vec2 to) { character.GetObject().SetPosition({to, 0}); }

private:
    std::optional<Arena> _arena;
};

TEST_F(Hazards, TheKunaiSetsOffABombWhoseBlastKillsTheEnemiesAndBreaksThePropsInReach)
{
    // Near, the jar and the crate stand beyond the bomb as seen from the hero at x -6.5, so the
    // kunai meets the bomb first and what happens to them is the blast's doing.
    Stage(Place("Hazards/Bomb", "Bomb", {0, 0}) + Enemy("Near", {0.8f, 0}) + Enemy("Far", {4, 0}) +
          Place("Hazards/Vase", "Jar", {1.1f, 0}) + Place("Hazards/WoodBox", "Crate", {1.6f, 0}) +
          Place("Hazards/Bomb", "Neighbour", {-1.2f, 2}));
    auto& bomb = Get<Blocks::Bomb>("Bomb");
    EXPECT_FALSE(bomb.HasExploded()) << "the hero's kunai in his hand sets nothing off";

    // The slight slope lowers the aim by about 0.2 over the 6.5 units to the bomb.
    Game().Throw({1, -0.03f});
    ASSERT_GE(Game().RunUntil([&] { return bomb.HasExploded(); }, 2), 0);
    EXPECT_LT(Game().GetKunaiPosition().x, 0) << "it went off at the touch of the kunai";
    EXPECT_TRUE(IsDead("Near"));
    EXPECT_FALSE(IsDead("Far"));
    EXPECT_FALSE(HeroIsDead());
    EXPECT_TRUE(Get<Blocks::BreakableObjects>("Jar").IsBroken());
    EXPECT_FALSE(Get<Blocks::BreakableBox>("Crate").IsBroken()) << "blasts leave crates whole";
    EXPECT_FALSE(Get<Blocks::Bomb>("Neighbour").HasExploded()) << "blasts set off no other bomb";
    EXPECT_FALSE(Find("Bomb/Look").IsActive());
    EXPECT_FALSE(Find("Bomb/Spark").IsActive());
    EXPECT_TRUE(Find("Bomb").IsActive()) << "the bomb's object stays";
}

TEST_F(Hazards, OnlyTheDeadlyBombKillsTheHeroAndOnlyWhileTheAttemptGoesOn)
{
    struct Case {
        const char* bomb;
        bool finishedFirst;
        bool heroDies;
    };
    for (const Case& each : {Case{"Hazards/Bomb", false, false}, Case{"Hazards/DeadlyBomb", false, true},
                             Case{"Hazards/DeadlyBomb", true, false}}) {
        SCOPED_TRACE(fmt::format("{}{}", each.bomb, each.finishedFirst ? " after a win" : ""));
        // The bomb is 0.9 from the hero and 0.7 from Near, who is there in every case: his death
        // shows that the blast took place even where the hero lives through it.
        Stage(Place(each.bomb, "Bomb", HeroStart + Vec2{0.9f, 0}) + Enemy("Near", HeroStart + Vec2{1.6f, 0}));
        if (each.finishedFirst)
            Flow().Win();
        // Set off by a direct call, so that no kunai plays a part and the win in the last case
        // surely comes first.
        Get<Blocks::Bomb>("Bomb").Explosion();
        Game().RunFor(0.1f);
        EXPECT_EQ(HeroIsDead(), each.heroDies);
        EXPECT_TRUE(IsDead("Near")) << "enemies die in a blast even after the end";
    }
}

TEST_F(Hazards, TheKunaiSmashesACrateAndFliesOnThroughItsPieces)
{
    Stage(Place("Hazards/WoodBox", "Crate", {-3, 0}));
    auto& crate = Get<Blocks::BreakableBox>("Crate");
    Game().Throw({1, 0});
    // The crate stands at x -3, so a kunai seen beyond -2 has gone through it and not round or
    // back.
    ASSERT_GE(Game().RunUntil([&] { return Game().GetKunaiPosition().x > -2; }, 2), 0) << "it bounced off the crate";
    EXPECT_TRUE(crate.IsBroken());
    EXPECT_GT(Game().GetKunaiBody().GetVelocity().x, 0);

    // The pieces stay below the crate's object after the break, so they are gathered from there.
    // Holding them as Refs lets the same six be followed until they vanish.
    const std::vector<Ref<RigidBody>> pieces = Find("Crate").GetComponentsBelow<RigidBody>();
    ASSERT_EQ(pieces.size(), 6u);
    for (const Ref<RigidBody>& piece : pieces) {
        EXPECT_FALSE(piece->IsKinematic());
        EXPECT_TRUE(piece->GetObject().IsOnLayer("Dead"));
    }
    // The pieces fall and lie on the floor for a while, then shrink away.
    Game().RunFor(4);
    for (const Ref<RigidBody>& piece : pieces) {
        EXPECT_TRUE(piece->GetObject().IsActive());
        EXPECT_GT(piece->GetObject().GetPosition().y, -0.05f) << "fell through the floor";
    }
    // Counted from the kunai's passing, the pieces are still active after 4 s and gone after 5.6
    // s, so their time has to end between the two.
    Game().RunFor(1.6f);
    for (const Ref<RigidBody>& piece : pieces)
        EXPECT_FALSE(piece->GetObject().IsActive());
}

TEST_F(Hazards, APropBreaksAtTheTouchOfTheHeroOrHisKunaiButABombNeedsTheThrownKunai)
{
    Stage(Place("Hazards/Vase", "Touched", HeroStart) + Place("Hazards/Bomb", "Underfoot", HeroStart) +
          Place("Hazards/Vase", "Struck", {-3, 0}));
    // The vase at x -3 has to outlast this half second untouched, so that its breaking later is
    // the throw's work. The other vase and the bomb share the hero's own spot.
    Game().RunFor(0.5f);
    EXPECT_TRUE(Get<Blocks::BreakableObjects>("Touched").IsBroken());
    EXPECT_FALSE(Get<Blocks::Bomb>("Underfoot").HasExploded());
    EXPECT_FALSE(Get<Blocks::BreakableObjects>("Struck").IsBroken());

    Game().Throw({1, -0.05f});
    EXPECT_GE(Game().RunUntil([] { return Get<Blocks::BreakableObjects>("Struck").IsBroken(); }, 2), 0);
}

TEST_F(Hazards, ALaserBlinksOnItsCycleOfGameTime)
{
    // A cycle of 0 stands for a beam that never goes out, and is checked by the absence of any
    // switch.
    for (const float cycle : {2.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(fmt::format("cycle {}", cycle));
        Stage(Place("Hazards/Laser", "Laser", {6.9f, 4}, fmt::format("rotation: [0, 0, 180], cycle: {}", cycle)));
        auto& laser = Get<Blocks::Laser>("Laser");
        Object& beam = Find("Laser/Beam");

        // The lengths of the phases that began and ended while we watched.
        std::vector<float> phases;
        bool wasOn = laser.IsOn();
        double since = Clock::Get().GetGameTime();
        bool watched = false;
        Game().RunFor(7, [&] {
            EXPECT_EQ(beam.IsActive(), laser.IsOn());
            if (laser.IsOn() == wasOn)
                return;
            const double now = Clock::Get().GetGameTime();
            // The first switch only starts the measurement, since the phase before it was already
            // running when the watch began. exchange returns the old value, false at the first
            // switch and true from the second on.
            if (std::exchange(watched, true))
                phases.push_back(float(now - since));
            since = now;
            wasOn = laser.IsOn();
        });
        if (cycle == 0) {
            EXPECT_TRUE(phases.empty());
            EXPECT_TRUE(laser.IsOn());
            continue;
        }
        // Even at a cycle of 2 s, 7 s hold three switches; the first is not measured, which leaves
        // two whole phases.
        ASSERT_GE(phases.size(), 2u);
        // Switches are noticed only at a frame, so a phase can read a frame too long or too short.
        // One and a half frames, 25 ms, leave room for that.
        for (const float phase : phases)
            EXPECT_NEAR(phase, cycle, 1.5f * Frame);
    }
}

TEST_F(Hazards, EveryBeamsStripesRunOutAlongItAtTwentyFourUnitsASecond)
{
    constexpr float Speed = 24; ///< Units a second of game time.
    // Two level lasers and a boss's beam, which share their stripes, in the slow motion of an aim and out of it.
    Stage(Place("Hazards/Laser", "Laser", {6.9f, 4}, "rotation: [0, 0, 180], cycle: 0") +
          Place("Hazards/Laser", "Other", {6.9f, 2}, "rotation: [0, 0, 180], cycle: 0") +
          Place("Bosses/MafiaLaser/Beam", "BossBeam", {-6.9f, 5}));
    // Slow motion has to be the second round, because nothing in the test turns it off again.
    for (const bool aiming : {false, true}) {
        SCOPED_TRACE(aiming ? "in slow motion" : "at full speed");
        if (aiming)
            Managers::TimeManager::Instance->EnableSlowMotion(true);
        for (const char* beam : {"Laser/Beam", "BossBeam/Line"}) {
            SCOPED_TRACE(beam);
            const auto& line = Get<LineRenderer>(beam);
            // Texture coordinates count in whole pictures; the picture's width in the world turns
            // them into units.
            const float period = line.material->picture->GetWorldSize().x;
            // Where the picture stands at the beam's start, in lengths of the picture.
            const auto start = [&] {
                // Draws the line into a list of its own and reads the texture coordinate of the
                // first corner of the first quad.
                DrawList list;
                list.Begin({Room::Hall().Inside().from, Room::Hall().Inside().to}, 100);
                line.Draw(list);
                return list.GetFlats().front().quad[0].uv.x;
            };
            Game().RunFor(Frame);
            const float before = start();
            const double then = Clock::Get().GetGameTime();
            Game().RunFor(2 * Frame);
            // Stripes that move outward lower the coordinate at the start, hence before minus
            // after. It may wrap round, and remainder folds that back: from 0.1 to 0.9 the
            // difference is -0.8, which becomes 0.2 of a picture. This is clear only for moves
            // under half a picture, which is why just two frames are run, 0.8 units at full speed.
            const float moved = std::remainder(before - start(), 1.0f) * period;
            // Divided by the game time that really passed, so the same speed is expected in slow
            // motion.
            EXPECT_NEAR(moved / float(Clock::Get().GetGameTime() - then), Speed, 0.5f) << "outward from its start";
        }
    }
}

TEST_F(Hazards, ALaserKillsTheFirstCharacterItsDrawnBeamMeetsUntilTheEnd)
{
    // The lens sits at the right end of the hall, just beyond the bystander's usual place at x
    // 6.5. The bystander is therefore moved to the hero's start, or it would be the first
    // character in the turned beam's way.
    constexpr Vec2 Lens{6.9f, 0.5f};
    for (const bool finishedFirst : {false, true}) {
        SCOPED_TRACE(finishedFirst ? "after a win" : "during the attempt");
        // It points at the ceiling until the test turns it along the floor.
        Stage(Place("Hazards/Laser", "Laser", Lens, "rotation: [0, 0, 90], cycle: 0") + Enemy("Front", {4, 0}) +
                  Place("Hazards/WoodBox", "Crate", {1, 0}) + Enemy("Behind", {-1, 0}),
              HeroStart);
        auto& laser = Get<Blocks::Laser>("Laser");
        Game().RunFor(0.2f);
        EXPECT_NEAR(laser.GetEnd().y, 6, 0.01f) << "it meets the ceiling";
        EXPECT_FALSE(IsDead("Front"));

        // The win has to come before the turn; otherwise the beam would reach Front while the
        // attempt still goes on.
        if (finishedFirst)
            Flow().Win();
        Find("Laser").SetRotation(glm::angleAxis(glm::radians(180.0f), Forward));
        Game().RunFor(0.5f);
        EXPECT_EQ(IsDead("Front"), !finishedFirst);
        EXPECT_FALSE(IsDead("Behind")) << "the crate stands in the way";
        EXPECT_FALSE(HeroIsDead());
        if (!finishedFirst) {
            // Coming from x 6.9, the beam passes Front at 4 and must still end short of the
            // crate's middle at 1, and so well before Behind at -1.
            EXPECT_GE(laser.GetEnd().x, 1.34f) << "drawn through the crate";
        }
        EXPECT_EQ(laser.GetStart(), Vec3(Lens, 0));
    }
}

TEST_F(Hazards, SpikesKillTheHeroAtAnyTimeAndAnEnemyOnlyUntilTheEnd)
{
    for (const bool finishedFirst : {false, true}) {
        SCOPED_TRACE(finishedFirst ? "after a win" : "during the attempt");
        Stage(Place("Hazards/SpikeTrap", "Spikes", {0, 0}) + Place("Hazards/SpikeTrap", "MoreSpikes", {-3, 0}) +
              Enemy("Faller", {2, 0}));
        if (finishedFirst)
            Flow().Win();
        // Set down just above the first trap, to fall onto it. The bystander keeps the attempt
        // going when this enemy dies.
        Move(Get<Character>("Faller"), {0, 0.6f});
        Game().RunFor(1);
        EXPECT_EQ(IsDead("Faller"), !finishedFirst);
        EXPECT_FALSE(HeroIsDead());
        // The hero gets a trap of his own, and only after he has been seen alive, so his death can
        // be put down to the spikes in both rounds.
        Move(Game().GetHero(), {-3, 0.6f});
        Game().RunFor(1);
        EXPECT_TRUE(HeroIsDead());
    }
}

TEST_F(Hazards, AMovingBlockGoesRoundItsWaypointsInOrderAndCarriesWhatIsOnIt)
{
    struct Case {
        const char* name;
        const char* positions;
        std::vector<int> order; ///< The waypoints that it is seen at, over and over, as indices of `path`.
        std::size_t leastVisits;
    };
    // Where A, B and C lie in the world. The YAML gives them relative to the block's placement at
    // (0, 3), so C at [2, 2] is (2, 5) here.
    const std::vector<Vec2> path{{0, 3}, {2, 3}, {2, 5}};
    // One round of the loop is 2 + 2 + 2.83 units, about 3.4 s at speed 2 without any pauses, so
    // four visits fit well into the 8 s of the run.
    for (const Case& each : {Case{"a loop", "[A, B, C]", {0, 1, 2}, 4}, Case{"one waypoint", "[B]", {1}, 1}}) {
        SCOPED_TRACE(each.name);
        Stage(Place("Hazards/MovingBlock", "Mover", path[0],
                    fmt::format("speed: 2, path: [{{name: A, at: [0, 0]}}, {{name: B, at: [2, 0]}}, "
                                "{{name: C, at: [2, 2]}}], positions: {}, "
                                "carried: [{{template: Hazards/Bomb, name: Rider, at: [0, 0.25]}}]",
                                each.positions)));
        Object& block = Find("Mover/Block");
        const Object& rider = Find("Rider");

        std::vector<int> visits;
        float fastest = 0;
        Vec2 last = block.GetPosition();
        Game().RunFor(8, [&] {
            const Vec2 now = block.GetPosition();
            fastest = std::max(fastest, glm::distance(now, last) / DeltaTime());
            last = now;
            for (int point = 0; point < int(path.size()); ++point) {
                // A waypoint counts when the block stands on it at a frame, and only once however
                // long it stays, since a repeat of the last entry is skipped.
                if (glm::distance(now, path[point]) < 1e-4f && (visits.empty() || visits.back() != point))
                    visits.push_back(point);
            }
            // The rider was placed 0.25 above the block's origin and has to keep that offset at
            // each frame, not just at the ends of the path.
            EXPECT_LT(glm::distance(Vec2{rider.GetPosition()}, now + Vec2{0, 0.25f}), 1e-4f);
        });
        ASSERT_GE(visits.size(), each.leastVisits);
        // Each visit is followed by the next in the list, and the last by the first.
        const auto first = std::ranges::find(each.order, visits.front());
        ASSERT_NE(first, each.order.end());
        // The watch may begin at any waypoint of the list. With visits 1, 2, 0, 1 in the order 0,
        // 1, 2, `from` is 1 and the expected points are order[1], order[2], order[0], order[1].
        for (std::size_t i = 0, from = std::size_t(first - each.order.begin()); i < visits.size(); ++i)
            EXPECT_EQ(visits[i], each.order[(from + i) % each.order.size()]) << "visit " << i;
        // The margin is for rounding. A block that jumped to a waypoint between two frames would
        // show up here as a far greater speed.
        EXPECT_LE(fastest, 2.001f);
        if (each.order.size() == 1) {
            EXPECT_LT(glm::distance(Vec2{block.GetPosition()}, path[each.order[0]]), 1e-4f) << "it stays there";
        }
    }
}

TEST_F(Hazards, ARotatingBlockTurnsAtItsSpeedAndCarriesWhatIsOnIt)
{
    constexpr Vec2 Middle{0, 3};
    Stage(Place("Hazards/RotatingBlock", "Turner", Middle,
                "speed: 90, carried: [{template: Hazards/Bomb, name: Rider, at: [1.2, 0.2]}]"));
    const Object& rider = Find("Rider");
    // atan2 jumps from 180 to -180 degrees, so the two readings must not lie across that point:
    // the rider starts near 9.5 degrees and turns about 45.
    const auto angleOf = [&] {
        const Vec2 arm = Vec2{rider.GetPosition()} - Middle;
        return glm::degrees(std::atan2(arm.y, arm.x));
    };
    const float before = angleOf();
    const double start = Clock::Get().GetGameTime();
    Game().RunFor(0.5f);
    const float turned = angleOf() - before;
    // Measured against the clock and not the nominal half second, as a run is made of whole
    // frames.
    EXPECT_NEAR(turned, 90 * float(Clock::Get().GetGameTime() - start), 0.1f);
    EXPECT_NEAR(glm::distance(Vec2{rider.GetPosition()}, Middle), glm::length(Vec2{1.2f, 0.2f}), 1e-4f);
}

TEST_F(Hazards, AnOutlinedBlockHasTheCharactersBoldBlackLine)
{
    Stage(Place("Hazards/OutlineBlock", "Outlined", {0, 3}, "scale: [2, 0.5, 1]"));
    const auto& outline = Get<Outline>("Outlined");
    EXPECT_TRUE(outline.IsEnabled());
    EXPECT_EQ(outline.color, Black);
    EXPECT_EQ(outline.width, 1);
}

TEST_F(Hazards, ARetryInTheMiddleOfABreakRestoresEverything)
{
    Stage(Place("Hazards/Bomb", "Bomb", {0, 0}) + Place("Hazards/WoodBox", "Crate", {-3, 0}) +
          Place("Hazards/Vase", "Jar", {1, 0}) + Enemy("Near", {0.6f, 0}));
    Get<Blocks::Bomb>("Bomb").Explosion();
    Get<Blocks::BreakableBox>("Crate").Break({-3.2f, 0.4f, 0});
    Game().RunFor(1);
    // Makes sure that the blast did its work before the retry; otherwise the checks after it would
    // hold for props that were never broken.
    ASSERT_TRUE(Get<Blocks::BreakableObjects>("Jar").IsBroken());

    Flow().Retry();
    // The new level is not there to be judged until the game can be played again.
    ASSERT_GE(Game().RunUntil(Driver::Bot::CanPlay, 5), 0);
    EXPECT_FALSE(Get<Blocks::Bomb>("Bomb").HasExploded());
    EXPECT_TRUE(Find("Bomb/Look").IsActive());
    EXPECT_FALSE(Get<Blocks::BreakableBox>("Crate").IsBroken());
    EXPECT_FALSE(Get<Blocks::BreakableObjects>("Jar").IsBroken());
    EXPECT_FALSE(IsDead("Near"));
    for (const Ref<RigidBody>& piece : Find("Crate").GetComponentsBelow<RigidBody>())
        EXPECT_TRUE(piece->IsKinematic());

    // The old pieces' timers run out with nothing left to shrink.
    Game().RunFor(6);
    // Pieces are gone within 5.6 s of a break, as the smashed crate shows, so a timer that
    // outlived the retry would have hidden this one by now.
    EXPECT_TRUE(Find("Crate/Top").IsActive());
}

TEST_F(Hazards, AMovingBlockWithoutAWaypointIsAContentError)
{
    Stage("");
    const std::string text = "template: Hazards/MovingBlock\n"
                             "path: []\n"
                             "positions: []\n";
    try {
        ObjectBuilder::Build(Node::Parse(text, "Levels/Stuck.yaml"));
        ADD_FAILURE() << "it loaded";
    } catch (const ContentError& error) {
        // The error is expected to name the template's own file and not Levels/Stuck.yaml, where
        // the empty list stands. The pattern leaves the number open, so edits to the template do
        // not upset the test.
        EXPECT_THAT(error.what(), ContainsRegex(R"(MovingBlock\.yaml:[0-9]+: expected at least one waypoint)"));
    }
}

} // namespace HazardTests
