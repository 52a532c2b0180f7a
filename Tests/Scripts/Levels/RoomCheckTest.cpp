/*
 * Builds small levels as YAML text, breaks them in one way at a time, and checks that the room
 * check refuses each with the right line and the right words. A Sketch holds the parts of a
 * passing level; a case's function changes some of them, ToLevel writes the text, and Check parses
 * it, builds a Template and hands both prototype and document to CheckRoom. Complaints are matched
 * on file, line and a phrase, so the layout that ToLevel writes and the line arithmetic in Sketch
 * must change together. The last tests run the same check over the level files of the asset
 * library, and start a game on broken levels to see that another is played.
 */
#include "Scripts/Managers/RoomCheck.h"

#include "App/Game.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/ContentFiles.h"
#include "Engine/Loading/Template.h"
#include "Scripts/Managers/LevelManager.h"
#include "Tests/Support/Arena.h"
#include "Tests/Support/Headless.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>

using namespace Engine;

namespace {

/// A room of 6 by 10 inside, with a ledge from the left wall and the hero on the floor.
struct Sketch {
    // The order matters, since cases replace entries by index: 0 is the floor, 1 the ceiling, 2
    // the left wall, 3 the right wall and 4 the ledge. Neighbours overlap by 0.5 instead of
    // touching: the side walls start at -0.5 under a floor whose top is 0, and the ledge starts at
    // -3.5 behind a wall face at -3.
    std::vector<std::string> walls{
        "{template: Blocks/Dojo/Floor, from: [-6, -4], to: [6, 0]}",
        "{template: Blocks/Dojo/Ceiling, from: [-6, 10], to: [6, 14]}",
        "{template: Blocks/Dojo/Wall, from: [-6, -0.5], to: [-3, 10.5]}",
        "{template: Blocks/Dojo/Wall, from: [3, -0.5], to: [6, 10.5]}",
        "{template: Blocks/Dojo/Ledge, from: [-3.5, 4], to: [0, 4.5]}",
    };
    // Left, bottom, right, top. The bottom at -2 lies within the floor, which goes down to -4, and
    // the top at 11 within the ceiling, which goes up to 14, so the view ends inside the blocks.
    std::string bounds = "[-3, -2, 3, 11]";
    std::string hero = "[-1, 0]";
    std::vector<std::string> others{"{template: Characters/HarmLessEnemy, at: [1.5, 0]}"};
    std::string root; ///< The level's own components, written last.

    /// Line 2 is the bounds, line 4 the first wall, and the hero comes after the walls, the others after him.
    std::string ToLevel() const
    {
        std::string text = fmt::format("template: Levels/Base\nbounds: {}\nstatic:\n", bounds);
        for (const std::string& wall : walls)
            text += fmt::format("  - {}\n", wall);
        text += "dynamic:\n";
        // An empty hero writes no line at all, so the others move up by one and the first of them
        // stands on HeroLine.
        if (!hero.empty())
            text += fmt::format("  - {{template: Characters/Hero, at: {}}}\n", hero);
        for (const std::string& other : others)
            text += fmt::format("  - {}\n", other);
        return root.empty() ? text : text + fmt::format("components: {}\n", root);
    }
    int HeroLine() const { return int(walls.size()) + 5; }
    int OtherLine(std::size_t index) const { return HeroLine() + 1 + int(index); }
    // With five walls and one other object this is 10 + 1 + 1 = 12. It counts on the hero's line
    // being written.
    int RootLine() const { return OtherLine(others.size()); }
};

class RoomCheck : public testing::Test {
protected:
    /// The check's complaint, or none.
    static std::optional<std::string> Check(const std::string& level)
    {
        // Parsed outside the try, so text that is not valid YAML fails the test with an exception
        // instead of passing for a complaint of the check. The second argument is the file name
        // that complaints quote.
        const Node document = Node::Parse(level, "Levels/Sketch.yaml");
        try {
            // Building the template is inside the try, so a ContentError thrown here is returned
            // just like one from CheckRoom.
            const Template built("Levels/Sketch", document);
            Managers::CheckRoom(built.GetPrototype(), document);
        } catch (const ContentError& error) {
            return error.what();
        }
        return std::nullopt;
    }

    // Must stay above _game, whose initializer takes its settings from here; members are built in
    // this order and destroyed in reverse.
    Testing::Headless _headless;
    App::Game _game{_headless.Settings()};
};

TEST_F(RoomCheck, RefusesARoomThatIsOpenThinSeamedOrShownPastItsWalls)
{
    struct Case {
        const char* fault;
        std::function<void(Sketch&)> make;
        int line; ///< 0 for a room that passes.
        const char* says;
    };
    // An unchanged sketch that supplies the hero's line, 10. Cases that add or remove a wall
    // correct it by one themselves, as it knows nothing of their change.
    const Sketch sound;
    // The gap case shows how a message comes about: the right wall ends at 9 and the ceiling
    // starts at 10, so the hole spans 3 to 6 by 9 to 10 and its middle is (4.50, 9.50). Walls are
    // named by their lines, so the floor is 4, the left wall 6, the ledge 8, and a sixth wall 9.
    const std::vector<Case> cases{
        {"a sound room", [](Sketch&) {}, 0, ""},
        {"a gap under the ceiling",
         [](Sketch& room) { room.walls[3] = "{template: Blocks/Dojo/Wall, from: [3, -0.5], to: [6, 9]}"; },
         sound.HeroLine(), "can get out past (4.50, 9.50)"},
        {"no floor", [](Sketch& room) { room.walls.erase(room.walls.begin()); }, sound.HeroLine() - 1, "get out"},
        {"a ledge 0.3 thick",
         [](Sketch& room) { room.walls[4] = "{template: Blocks/Dojo/Ledge, from: [-3.5, 4], to: [0, 4.3]}"; }, 8,
         "at least 0.5 thick, not 3.50 by 0.30"},
        {"a ledge that only touches the wall",
         [](Sketch& room) { room.walls[4] = "{template: Blocks/Dojo/Ledge, from: [-3, 4], to: [0, 4.5]}"; }, 8,
         "meets the wall at Levels/Sketch.yaml:6 by 0.00"},
        {"a ledge that reaches 0.2 into the wall",
         [](Sketch& room) { room.walls[4] = "{template: Blocks/Dojo/Ledge, from: [-3.2, 4], to: [0, 4.5]}"; }, 8,
         "by 0.20"},
        {"a pillar standing on the floor",
         [](Sketch& room) { room.walls.push_back("{template: Blocks/Dojo/Wall, from: [1, 0], to: [2, 3]}"); }, 9,
         "meets the wall at Levels/Sketch.yaml:4 by 0.00"},
        {"a block that touches a ledge at its corner",
         [](Sketch& room) { room.walls.push_back("{template: Blocks/Dojo/Wall, from: [0, 4.5], to: [1, 6]}"); }, 9,
         "meets the wall at Levels/Sketch.yaml:8 by 0.00"},
        {"a wall turned askew",
         [](Sketch& room) {
             // A block of 1 by 1 in mid-room, turned by 30 degrees, so that its sides no longer
             // follow the axes.
             room.walls.push_back("{template: Blocks/Dojo/Wall, from: [-0.5, -0.5], to: [0.5, 0.5], at: [1, 7], "
                                  "rotation: [0, 0, 30]}");
         },
         9, "sides run along the axes"},
        {"bounds past the floor's underside", [](Sketch& room) { room.bounds = "[-3, -5, 3, 11]"; }, 2, "reach out to"},
        {"bounds past the side wall", [](Sketch& room) { room.bounds = "[-3, -2, 6.5, 11]"; }, 2, "reach out to"},
        {"a hero inside the ledge", [](Sketch& room) { room.hero = "[-1, 3.8]"; }, sound.HeroLine(),
         "not inside a wall"},
        {"a gap that only a turning block fills",
         [](Sketch& room) {
             // The wall again ends at 9, and the added block covers the hole from 8.5 to 10.5. The
             // room still counts as open, because a block with RotatableBlock is not taken as a
             // wall that closes it.
             room.walls[3] = "{template: Blocks/Dojo/Wall, from: [3, -0.5], to: [6, 9]}";
             room.walls.push_back("{template: Blocks/Dojo/Wall, from: [2.5, 8.5], to: [6, 10.5], "
                                  "components: [RotatableBlock]}");
         },
         sound.HeroLine() + 1, "get out"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fault);
        // A fresh sketch for each case, so that no change leaks into the next one.
        Sketch room;
        each.make(room);
        const std::optional<std::string> complaint = Check(room.ToLevel());
        if (each.line == 0) {
            EXPECT_EQ(complaint, std::nullopt);
            continue;
        }
        // Fatal, because the lines below dereference the complaint.
        ASSERT_TRUE(complaint);
        EXPECT_TRUE(complaint->starts_with(fmt::format("Levels/Sketch.yaml:{}: expected", each.line))) << *complaint;
        EXPECT_NE(complaint->find(each.says), std::string::npos) << *complaint;
    }
}

TEST_F(RoomCheck, RefusesALevelThatCanNeverBeWon)
{
    struct Case {
        const char* fault;
        std::function<void(Sketch&)> make;
        // A function, because the line depends on how many walls and others the case leaves; it is
        // asked after the change has been made.
        std::function<int(const Sketch&)> line; ///< Null for a level that passes.
        const char* says;
    };
    // Captures the index by value, since the returned function outlives this call.
    const auto other = [](std::size_t index) {
        return [index](const Sketch& level) { return level.OtherLine(index); };
    };
    const auto hero = [](const Sketch& level) { return level.HeroLine(); };
    const std::vector<Case> cases{
        {"a hero and an enemy", [](Sketch&) {}, nullptr, ""},
        {"a boss level with its boss",
         [](Sketch& level) {
             // The boss replaces the ordinary enemy, so this case also shows that a boss alone is
             // enough to fight.
             level.others = {"{template: Bosses/ShockWaveNinja/ShockWaveNinja, at: [1.5, 0]}"};
             level.root = "[Level: {bossLevel: true}]";
         },
         nullptr, ""},
        {"a second hero", [](Sketch& level) { level.others.emplace_back("{template: Characters/Hero, at: [0, 5]}"); },
         other(1), "one hero in a level, but there is one already at Levels/Sketch.yaml:10"},
        {"no enemy", [](Sketch& level) { level.others.clear(); }, hero, "at least one enemy"},
        {"no hero", [](Sketch& level) { level.hero.clear(); }, hero, "a hero"},
        {"only an enemy that is switched off",
         [](Sketch& level) { level.others = {"{template: Characters/HarmLessEnemy, at: [1.5, 0], active: false}"}; },
         hero, "at least one enemy"},
        {"an enemy among the walls",
         [](Sketch& level) { level.walls.emplace_back("{template: Characters/HarmLessEnemy, at: [-2, 4.5]}"); },
         [](const Sketch&) { return 9; }, "the hero and the enemies among the level's dynamic objects"},
        {"an enemy inside a ledge",
         [](Sketch& level) { level.others.emplace_back("{template: Characters/HarmLessEnemy, at: [-1, 3.8]}"); },
         other(1), "an enemy in the room that the walls close, but he stands at (-1.00, 4.25)"},
        {"an enemy beside the bounds",
         [](Sketch& level) {
             // The left bound moves to -2 while the wall's face stays at -3, so the enemy at -2.5
             // is inside the room but out of view. The hero at -1 stays within, which leaves the
             // enemy as the only fault.
             level.bounds = "[-2, -2, 3, 11]";
             level.others.emplace_back("{template: Characters/HarmLessEnemy, at: [-2.5, 0]}");
         },
         other(1), "an enemy within the bounds, which the cameras show, but he stands at (-2.50, 0.45)"},
        {"a hero beside the bounds", [](Sketch& level) { level.bounds = "[-0.5, -2, 3, 11]"; }, hero,
         "the hero to start within the bounds"},
        {"a boss level without a boss", [](Sketch& level) { level.root = "[Level: {bossLevel: true}]"; },
         [](const Sketch& level) { return level.RootLine(); }, "a boss to fight"},
        {"a boss in a level that does not say it is a boss level",
         [](Sketch& level) { level.others = {"{template: Bosses/ShockWaveNinja/ShockWaveNinja, at: [1.5, 0]}"}; },
         other(0), "a level that fights a boss to say so on its root"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fault);
        Sketch level;
        each.make(level);
        const std::optional<std::string> complaint = Check(level.ToLevel());
        if (!each.line) {
            EXPECT_EQ(complaint, std::nullopt);
            continue;
        }
        ASSERT_TRUE(complaint);
        EXPECT_TRUE(complaint->starts_with(fmt::format("Levels/Sketch.yaml:{}: expected", each.line(level))))
            << *complaint;
        EXPECT_NE(complaint->find(each.says), std::string::npos) << *complaint;
    }
}

// Once refused with the level's name alone.
TEST_F(RoomCheck, RefusesAFileThatIsNoLevelAtItsFirstLine)
{
    for (const char* text : {"", "# Level 43, to come.\n", "name: Room\nchildren: []\n"}) {
        SCOPED_TRACE(text);
        const std::optional<std::string> complaint = Check(text);
        ASSERT_TRUE(complaint);
        EXPECT_TRUE(complaint->starts_with("Levels/Sketch.yaml:1: expected a Level on its root")) << *complaint;
    }
}

TEST_F(RoomCheck, EveryShippedLevelIsASoundRoom)
{
    for (const std::string& name : AssetLibrary::Get().GetFiles().List()) {
        // The prefix leaves out Levels/Base, the template that the sketches build on, which is no
        // room of its own.
        if (!name.starts_with("Levels/Level"))
            continue;
        SCOPED_TRACE(name);
        const Template& level = AssetLibrary::Get().Load<Template>(name);
        // The check needs the built prototype and the parsed document, from which it takes the
        // lines. EXPECT lets the loop go on, so one run names every level that fails.
        EXPECT_NO_THROW(Managers::CheckRoom(level.GetPrototype(), *AssetLibrary::Get().GetFiles().Find(name)));
    }
}

// The game itself must refuse a broken level, not only this check: it plays another level in its place. Two heroes
// once ended the game, with no word of the level, and a level without an enemy could never be won.
TEST(RoomCheckAtLoad, ABrokenFirstLevelIsNeverPlayed)
{
    // One fault of shape and two of content. The ledge becomes 0.2 thick, below the 0.5 that the
    // check demands.
    const std::pair<const char*, std::function<void(Testing::Room&)>> faults[] = {
        {"a thin ledge", [](Testing::Room& room) { room.walls[4].to.y = room.walls[4].from.y + 0.2f; }},
        {"two heroes", [](Testing::Room& room) { room.extra = "  - {template: Characters/Hero, at: [1, 0]}\n"; }},
        {"no enemy switched on",
         [](Testing::Room& room) {
             room.extra = "  - {template: Characters/HarmLessEnemy, at: [1, 0], active: false}\n";
         }},
    };
    for (const auto& [fault, make] : faults) {
        SCOPED_TRACE(fault);
        Testing::Room room = Testing::Room::Dojo();
        make(room);
        const Testing::Arena arena(room, 60);
        // The arena has started the game by now, so a current level exists; any name but Level1
        // means that the broken one was passed over.
        EXPECT_NE(Managers::LevelManager::Instance->currentLevel->GetObject().GetName(), "Level1");
    }
}

} // namespace
