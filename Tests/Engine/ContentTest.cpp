/*
 * Checks how content files become objects: templates with parameters and overrides, references
 * between objects, calls wired to events, and the errors for bad files. The fixture writes a small
 * set of files that build on one another, from a lamp to a hall to a house, plus a panel of
 * listeners. Each test starts the runtime itself, so it can still add files before that. Results
 * are read from the fields of Probe components.
 */
#include "Engine/Loading/Template.h"
#include "Engine/Scene/Event.h"
#include "Tests/Engine/EngineFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::HasSubstr;

namespace EngineTests {
namespace {

// The constructor only writes files and leaves Start to the tests, because the broken-content test
// has more of them to add.
class Content : public EngineTest {
protected:
    Content()
    {
        Write("Events", "assets: {opened: {type: GameEvent}, scored: {type: IntGameEvent}}\n");
        // Both parameters have defaults. `brightness` goes straight into `number`, while `colour`
        // picks from a map: warm gives the label "amber", cold gives "blue". Without arguments a
        // lamp therefore has number 1 and label "amber".
        Write("Blocks/Lamp", R"(
parameters: {brightness: 1, colour: warm}
components:
  - Probe: {number: $brightness, label: {$colour: {warm: amber, cold: blue}}, target: Bulb}
children:
  - {name: Bulb, components: [Probe: {label: glass}]}
)");
        // Three uses of one template. The first has no name of its own and is found as "Lamp",
        // with number 3. Porch switches the colour and relabels its bulb through an override.
        // Attic sets the probe's number directly, so 7 wins over the 1 that comes from the default
        // brightness.
        Write("Rooms/Hall", R"(
children:
  - {template: Blocks/Lamp, brightness: 3}
  - template: Blocks/Lamp
    name: Porch
    colour: cold
    overrides:
      Bulb: {components: [Probe: {label: plastic}]}
  - template: Blocks/Lamp
    name: Attic
    components: [Probe: {number: 7}]
)");
        // The override reaches through two levels of template, to a bulb inside Porch inside Hall.
        // The switch refers to the same lamp twice: `target` takes the object and `partner` the
        // Probe on it.
        Write("Rooms/House", R"(
children:
  - template: Rooms/Hall
    overrides:
      Porch/Bulb: {tag: Player}
  - name: Switch
    components: [Probe: {target: Hall/Lamp, partner: Hall/Lamp}]
)");
        // The first response to `scored` has no value of its own and receives the event's payload;
        // the second always adds 100. `switchOff` names a child, so each panel placed must find
        // its own Light.
        Write("Panel", R"(
components:
  - Probe
  - GameEventListener: {event: Events/opened, responses: [call: Probe.Poke, switchOff: Light]}
  - IntGameEventListener: {event: Events/scored, responses: [call: Probe.Add, {call: Probe.Add, with: 100}]}
children:
  - name: Light
)");
    }

    // Dereferences without a check, so the object must carry a Probe.
    static Probe& ProbeOf(Object& object) { return *object.GetComponent<Probe>(); }
};

TEST_F(Content, TemplatesNestAndTakeParametersAndOverrides)
{
    Start();
    Object& house = Place("Rooms/House");
    Object& hall = *house.FindChild("Hall");
    // The loop below looks lamps up by name, so a surplus child would show only in this count.
    ASSERT_EQ(hall.GetChildren().size(), 3u);

    struct Expected {
        std::string name;
        int number;
        std::string label;
        std::string bulb;
    };
    for (const auto& [name, number, label, bulb] :
         {Expected{"Lamp", 3, "amber", "glass"}, Expected{"Porch", 1, "blue", "plastic"},
          Expected{"Attic", 7, "amber", "glass"}}) {
        SCOPED_TRACE(name);
        Object* lamp = hall.FindChild(name);
        ASSERT_NE(lamp, nullptr);
        EXPECT_EQ(lamp->GetComponents().size(), 1u) << "a type the template gave is changed, not added";
        EXPECT_EQ(ProbeOf(*lamp).number, number);
        EXPECT_EQ(ProbeOf(*lamp).label, label);
        EXPECT_EQ(ProbeOf(*lamp).target.Get(), lamp->FindChild("Bulb")) << "each lamp points at its own bulb";
        EXPECT_EQ(lamp->FindChild("Bulb")->GetComponents().size(), 1u);
        EXPECT_EQ(ProbeOf(*lamp->FindChild("Bulb")).label, bulb);
    }
    // The tag was given by the house for Porch alone. The lamp beside it comes from the same
    // template and must not pick it up.
    EXPECT_TRUE(hall.FindBelow("Porch")->FindChild("Bulb")->HasTag("Player"));
    EXPECT_FALSE(hall.FindChild("Lamp")->FindChild("Bulb")->HasTag("Player"));
}

TEST_F(Content, AClonesReferencesIntoItsSubtreeMoveWithItAndTheOthersStay)
{
    Start();
    Object& house = Place("Rooms/House");
    Object& lamp = *house.FindBelow("Lamp");
    Object& switchObject = *house.FindChild("Switch");
    // `pokes` is not among the fields that Probe describes, which is what sets it apart from
    // `number` in the checks on the copy.
    ProbeOf(lamp).pokes = 5;

    Object& lampCopy = Clone(lamp, house);
    EXPECT_EQ(ProbeOf(lampCopy).target.Get(), lampCopy.FindChild("Bulb"));
    EXPECT_NE(lampCopy.FindChild("Bulb"), lamp.FindChild("Bulb"));
    EXPECT_EQ(ProbeOf(lampCopy).number, 3);
    EXPECT_EQ(ProbeOf(lampCopy).pokes, 0) << "a clone takes content fields, not run-time state";

    // Only the switch is cloned, and the lamp lies outside its subtree, so both references must go
    // on pointing at the original lamp.
    Object& switchCopy = Clone(switchObject, house);
    EXPECT_EQ(ProbeOf(switchCopy).target.Get(), &lamp);
    EXPECT_EQ(ProbeOf(switchCopy).partner.Get(), &ProbeOf(lamp));

    // Cloned with what it points at, it points at the copy.
    Object& houseCopy = Clone(house, GetScene());
    EXPECT_EQ(ProbeOf(*houseCopy.FindChild("Switch")).target.Get(), houseCopy.FindChild("Hall")->FindChild("Lamp"));
}

// Four panels in different states hear the same two events. Two are on and must answer separately,
// one is switched off before the first frame, and one is destroyed.
TEST_F(Content, ListenersWiredInContentCallTheirOwnObjectsOperations)
{
    Start();
    Object& first = Place("Panel");
    Object& second = Place("Panel");
    Object& off = Place("Panel");
    off.SetActive(false);
    Object& gone = Place("Panel");
    // This frame lets the panels settle before one is destroyed, and the next lets the destruction
    // take effect. The events are raised only after both, so that the destroyed panel's listeners
    // are out of the way.
    RunFrames(1);
    gone.Destroy();
    RunFrames(1);

    AssetLibrary::Get().Load<GameEvent>("Events/opened").Raise();
    // With a payload of 5, the first response adds 5 and the second 100, which makes 105 on each
    // panel that is on.
    AssetLibrary::Get().Load<IntGameEvent>("Events/scored").Raise(5);

    for (Object* panel : {&first, &second}) {
        EXPECT_EQ(ProbeOf(*panel).pokes, 1);
        EXPECT_EQ(ProbeOf(*panel).total, 105) << "the payload, then the value given in content";
        EXPECT_FALSE(panel->FindChild("Light")->IsActiveSelf());
    }
    EXPECT_EQ(ProbeOf(off).pokes, 0) << "a listener that is off does not answer";
    EXPECT_TRUE(off.FindChild("Light")->IsActiveSelf());
}

// Every case is one bad file with the line, counted from 1, where the error must point, and the
// text that must follow "expected ". In "WrongNumber", for example, the bad value stands on the
// third line of the text, so the message must say 3.
TEST_F(Content, BrokenContentNamesTheFileTheLineAndWhatWasExpected)
{
    struct Case {
        std::string file;
        std::string text;
        int line;
        // Matched as a part of the message, directly after the place, so it may stop early. "a
        // known key" alone is enough for the misspelt parameter.
        std::string expected;
    };
    const std::vector<Case> cases{
        {"UnknownKey", "components:\n  - Probe: {numbr: 2}\n", 2,
         "a known key (enabled, number, label, target, partner), found \"numbr\""},
        {"UnknownType", "children:\n  - components: [Prob]\n", 2, "a type of component, found \"Prob\""},
        {"UnknownReference", "components:\n  - Probe: {target: Nowhere}\n", 2,
         "the name of an object, found \"Nowhere\""},
        {"WrongReference", "children: [{name: Light}]\ncomponents: [Probe: {partner: Light}]\n", 2,
         "an object with a Probe, found \"Light\""},
        {"WrongNumber", "components:\n  - Probe:\n      number: lots\n", 3, "a whole number, found \"lots\""},
        {"WrongSwitch", "name: Box\nactive: maybe\n", 2, "true or false, found \"maybe\""},
        {"WrongPosition", "at: [1, 2, 3, 4]\n", 1, "[x, y] or [x, y, z]"},
        // Once read as the point (1.8, 1.8, 1.8).
        {"NumberForAPosition", "\nat: 1.8\n", 2, "[x, y] or [x, y, z], found \"1.8\""},
        {"FlatScale", "scale: [1, 2]\n", 1, "a number or [x, y, z] for the scale"},
        {"UnknownPaint",
         "components:\n  - MeshRenderer:\n      model: {type: Model, paints: {skin: \"#ffffff\", hair: \"#000000\"}, "
         "shapes: [{kind: Ball, paint: skin, size: 0.1}]}\n      material: {colors: {skn: \"#ff0000\"}}\n",
         2, "a colour that the model paints, not \"skn\" (hair, skin)"},
        {"MissingField", "components:\n  - GameEventListener\n", 2, "a value for \"event\""},
        {"UnknownTemplate", "\nchildren: [{template: Blocks/Nope}]\n", 2,
         "the name of a template that exists (Blocks/Lamp), found \"Blocks/Nope\""},
        {"UnknownParameter", "children: [{template: Blocks/Lamp, brightnes: 2}]\n", 1, "a known key"},
        // A parameter's value is blamed where it was given, not where the template uses it.
        {"WrongParameter", "\n\nchildren: [{template: Blocks/Lamp, brightness: lots}]\n", 3,
         "a whole number, found \"lots\""},
        {"UnknownChoice", "children: [{template: Blocks/Lamp, colour: green}]\n", 1,
         "one of the choices (warm, cold), found \"green\""},
        {"UnknownOverride", "template: Blocks/Lamp\noverrides: {Bulbs: {}}\n", 2,
         "the name of an object, found \"Bulbs\""},
        {"UnknownEvent", "components:\n  - GameEventListener: {event: Events/closed}\n", 2,
         "the name of a GameEvent that exists (Events/scored, Events/opened), found \"Events/closed\""},
        {"UnknownOperation",
         "components:\n  - Probe\n  - GameEventListener: {event: Events/opened, responses: [call: Probe.Pok]}\n", 3,
         "an operation (Poke, Add, Pair), found \"Probe.Pok\""},
        {"MissingArgument",
         "components:\n  - Probe\n  - GameEventListener:\n      event: Events/opened\n"
         "      responses: [call: Probe.Add]\n",
         5, "\"with\" and a int"},
        {"UnknownDataKey", "type: IntVariable\nvalu: 3\n", 2, "a known key (type, value, changed), found \"valu\""},
        {"UnknownDataType", "type: IntVariabel\n", 1, "a type of asset, found \"IntVariabel\""},
        {"RepeatedKey", "name: A\nname: B\n", 2, "each key once"},
        {"UnknownPose",
         "type: AnimationController\nposes: {Stand: {}, Bow: {}}\nclips:\n"
         "  - {name: Idle, keys: [{time: 0, pose: Stnd}, {time: 1}]}\n",
         1, "a pose that exists, not \"Stnd\" (Bow, Stand)"},
        {"UnknownBone",
         "components:\n  - Animator:\n      controller:\n        type: AnimationController\n"
         "        clips: [{name: Idle, keys: [{time: 0, turn: {Chest: [9, 0, 0]}}, {time: 1}]}]\n",
         4, "a controller whose clips move only bones below the animator, but there is no \"Chest\""},
        // The second was never played.
        {"RepeatedClip",
         "type: AnimationController\nclips:\n  - {name: Idle, keys: [{time: 0}, {time: 1}]}\n"
         "  - {name: Idle, keys: [{time: 0}, {time: 2}]}\n",
         1, "clips with names of their own, but two are called \"Idle\""},
        {"NotYaml", "children: [\n", 2, "valid YAML"},
        // The second was left unread.
        {"TwoDocuments", "name: A\n---\nname: B\n", 2, "one document in a file, found a second"},
        // Once "bad file", from the parser's own limit.
        {"TooDeep", "children:\n  - " + std::string(600, '[') + std::string(600, ']') + "\n", 2,
         "valid YAML: lists and maps nested at most 100 deep"},
    };
    // All the bad files are in the folder together, yet starting the runtime must succeed: a
    // broken file may fail only when it is loaded.
    for (const Case& each : cases)
        Write("Bad/" + each.file, each.text);
    Start();

    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        // Only a ContentError counts as the right refusal. If nothing is thrown, the failure is
        // recorded without leaving the loop, so the remaining cases still run.
        try {
            AssetLibrary::Get().Load<Template>("Bad/" + each.file);
            ADD_FAILURE() << "it loaded";
        } catch (const ContentError& error) {
            // The full path with its extension, the line and the word "expected" are joined to the
            // case's text, so a right explanation at a wrong line fails as well.
            const std::string place = fmt::format("{}:{}: expected ", PathOf("Bad/" + each.file).string(), each.line);
            EXPECT_THAT(error.what(), HasSubstr(place + each.expected));
        }
    }
}

} // namespace
} // namespace EngineTests
