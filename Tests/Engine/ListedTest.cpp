/*
 * Checks that Listed's ForEach keeps its place when a step switches components on or off, or
 * starts a walk of its own. Each Stepper adds its name to one list that the fixture owns, then
 * runs its callback. The order of names is thus the order of turns.
 */
#include "Engine/Scene/Listed.h"

#include "Tests/Engine/EngineFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAreArray;

namespace EngineTests {
namespace {

/// A listed component whose step may switch an object on or off, as an engine step may call game code that does.
class Stepper final : public Listed<Stepper> {
public:
    std::string name;
    std::function<void()> onStep;
    // Must be set before the first Step, which uses it unchecked.
    std::vector<std::string>* steps = nullptr;

    void Step()
    {
        // Written down before the callback, so that one that switches itself off still shows its
        // turn.
        steps->push_back(name);
        if (onStep)
            onStep();
    }
};

class Listing : public EngineTest {
protected:
    Listing() { Start(); }

    Object& Add(const std::string& name)
    {
        Object& object = GetScene().AddChild(std::make_unique<Object>(name));
        auto& stepper = object.AddComponent<Stepper>();
        stepper.name = name;
        stepper.steps = &steps;
        return object;
    }

    std::vector<std::string> steps;
};

TEST_F(Listing, AStepThatSwitchesComponentsRobsNoOtherOfItsTurn)
{
    struct Case {
        const char* name;
        const char* switcher; ///< Whose step throws the switch.
        const char* switched;
        bool on;
        std::vector<std::string> steps;
    };
    // E starts switched off, so its name appears only where B switches it on, and then within the
    // same walk. C is missing only where B switches it off before its turn.
    const Case cases[] = {
        {"itself off", "B", "B", false, {"A", "B", "C", "D"}},
        {"an earlier one off", "C", "A", false, {"A", "B", "C", "D"}},
        {"a later one off", "B", "C", false, {"A", "B", "D"}},
        {"a new one on", "B", "E", true, {"A", "B", "C", "D", "E"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::map<std::string, Object*> objects;
        for (const char* name : {"A", "B", "C", "D", "E"})
            objects[name] = &Add(name);
        objects["E"]->SetActive(false);
        Object& switched = *objects[each.switched];
        objects[each.switcher]->GetComponent<Stepper>()->onStep = [&switched, on = each.on] { switched.SetActive(on); };

        steps.clear();
        Stepper::ForEach([](Stepper& stepper) { stepper.Step(); });
        EXPECT_THAT(steps, ElementsAreArray(each.steps));

        // These go before the next case adds its own five, or the old steppers would take turns
        // among the new.
        for (auto& [name, object] : objects)
            object->Destroy();
        RunFrames(1);
    }
}

TEST_F(Listing, AWalkWithinAWalkKeepsItsPlaceToo)
{
    Object& a = Add("A");
    Add("B");
    Add("C");
    bool inner = false;
    a.GetComponent<Stepper>()->onStep = [&] {
        // The exchange gives false the first time and true afterwards, so a second turn of A could
        // not start walks without end.
        if (std::exchange(inner, true))
            return;
        a.SetActive(false);
        Stepper::ForEach([](Stepper& stepper) { stepper.Step(); });
    };
    Stepper::ForEach([](Stepper& stepper) { stepper.Step(); });
    // A's turn, then B and C from the inner walk, then B and C again as the outer one goes on
    // behind A.
    EXPECT_THAT(steps, ElementsAreArray({"A", "B", "C", "B", "C"}));
}

} // namespace
} // namespace EngineTests
