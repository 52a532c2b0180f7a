/*
 * Checks the order in which components are created, enabled, started, stepped, disabled and
 * destroyed, and whether a change takes effect at once or waits for a frame. The fixture writes
 * two object trees as templates, and a test places one, changes it and runs frames one at a time.
 * What the Probe components go through is read from a journal as lines such as "Root create". The
 * expected lists are exact and ordered, so a test clears the journal just before the step that it
 * is about.
 */
#include "Tests/Engine/EngineFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace EngineTests {
namespace {

class Objects : public EngineTest {
protected:
    Objects()
    {
        // The root points at a leaf that is written after it.
        Write("Tree", R"(
name: Root
components: [Probe: {target: Leaf}]
children:
  - name: Branch
    components: [Probe]
    children:
      - {name: Leaf, components: [Probe]}
)");
        // Screen and Hidden are both off when placed, but in two ways: one is dormant, the other
        // merely not active. Both point up at Menu, so the target's name seen at creation shows
        // whether references were resolved by then.
        Write("Menu", R"(
name: Menu
components: [Probe]
children:
  - name: Screen
    dormant: true
    components: [Probe: {target: Menu}]
    children:
      - {name: Button, components: [Probe]}
  - name: Hidden
    active: false
    components: [Probe: {target: Menu}]
)");
        Start();
    }
};

/// Counts its steps where they outlive it.
class Ticker final : public Component {
public:
    // The count is never set back, so a test has to read it beforehand and compare. Being static,
    // it can still be read after the component is destroyed.
    static inline int Updates = 0;

private:
    void OnUpdate() override { ++Updates; }
};

/// Writes its name to a list at each step it takes.
class Stepper final : public Component {
public:
    // One list is shared by all steppers, which is what shows their order among each other. It has
    // to be cleared before each frame that is checked.
    static inline std::vector<std::string> Steps;
    std::string name;

private:
    void OnUpdate() override { Steps.push_back(name); }
    void OnLateUpdate() override { Steps.push_back(name + " late"); }
};

/// Has no steps of its own.
class Idler final : public Component {};

TEST_F(Objects, StepsRunInTheOrderOfStartsAmongComponentsThatHaveNoneAndResumeAfterASwitchOff)
{
    Object& holder = GetScene().AddChild(std::make_unique<Object>("Holder"));
    std::vector<Stepper*> steppers;
    for (const char* name : {"a", "b", "c"}) {
        // An idler before each stepper and one at the end leave the steppers apart from one
        // another: idler, a, idler, b, idler, c, idler. Components without steps must not disturb
        // the order of those that have them.
        holder.AddComponent<Idler>();
        steppers.push_back(&holder.AddComponent<Stepper>());
        steppers.back()->name = name;
    }
    holder.AddComponent<Idler>();
    // The first frame also starts the components, while the other two find them started. The order
    // has to be the same in both situations.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        Stepper::Steps.clear();
        RunFrames(1);
        EXPECT_THAT(Stepper::Steps, ElementsAre("a", "b", "c", "a late", "b late", "c late"));
    }

    // The middle one is switched off, so that on its return a stepper appended at the end would
    // show as a, c, b.
    steppers[1]->SetEnabled(false);
    Stepper::Steps.clear();
    RunFrames(1);
    EXPECT_THAT(Stepper::Steps, ElementsAre("a", "c", "a late", "c late"));

    steppers[1]->SetEnabled(true);
    Stepper::Steps.clear();
    RunFrames(1);
    EXPECT_THAT(Stepper::Steps, ElementsAre("a", "b", "c", "a late", "b late", "c late"));
}

TEST_F(Objects, ASubtreeIsCreatedWithItsReferencesResolvedBeforeAnyOfItStarts)
{
    Object& root = Place("Tree");
    // Parents come before children, and the last create comes before the first enable.
    EXPECT_THAT(Journal(), ElementsAre("Root create", "Branch create", "Leaf create", "Root enable", "Branch enable",
                                       "Leaf enable"));
    // Root is created first, though its target is the deepest object, so the name can be known
    // here only if the whole tree was built beforehand.
    EXPECT_EQ(root.GetComponent<Probe>()->targetWhenCreated, "Leaf");

    Journal().clear();
    RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("Root start", "Branch start", "Leaf start"));
    // The first update falls in the same frame as the start.
    EXPECT_EQ(root.GetComponent<Probe>()->updates, 1);
}

TEST_F(Objects, AComponentIsCreatedOnlyTheFirstTimeItsObjectIsOn)
{
    Object& hidden = *Place("Menu").FindChild("Hidden");
    RunFrames(1);
    // The journal also holds the lines of Menu and its other children, so this looks for the one
    // line that must be missing.
    EXPECT_THAT(Journal(), ::testing::Not(::testing::Contains("Hidden create")));

    Journal().clear();
    hidden.SetActive(true);
    // Creation and enabling happen within the call; the start waits for the next frame.
    EXPECT_THAT(Journal(), ElementsAre("Hidden create", "Hidden enable"));
    EXPECT_EQ(hidden.GetComponent<Probe>()->targetWhenCreated, "Menu");

    Journal().clear();
    hidden.SetActive(false);
    hidden.SetActive(true);
    RunFrames(1);
    // Switched off and on before it had started, the component is not created again, and its
    // pending start comes once.
    EXPECT_THAT(Journal(), ElementsAre("Hidden disable", "Hidden enable", "Hidden start"));

    // One added by code to an object that is on is created within the call.
    Journal().clear();
    hidden.AddComponent<Probe>();
    EXPECT_THAT(Journal(), ElementsAre("Hidden create", "Hidden enable"));
}

TEST_F(Objects, ADormantScreenIsCreatedWithItsParentSoThatItCanBeCalledBeforeItIsShown)
{
    Object& menu = Place("Menu");
    Object& screen = *menu.FindChild("Screen");
    // The dormant subtree is created along with Menu but not enabled, while Hidden does not appear
    // at all.
    EXPECT_THAT(Journal(), ElementsAre("Menu create", "Screen create", "Button create", "Menu enable"));
    EXPECT_FALSE(screen.IsActive());
    EXPECT_EQ(screen.GetComponent<Probe>()->targetWhenCreated, "Menu");

    // So is what is added to it before it shows.
    RunFrames(1);
    Journal().clear();
    screen.AddComponent<Probe>();
    auto late = std::make_unique<Object>("Late");
    late->AddComponent<Probe>();
    screen.AddChild(std::move(late));
    EXPECT_THAT(Journal(), ElementsAre("Screen create", "Late create"));

    Journal().clear();
    screen.SetActive(true);
    RunFrames(1);
    // Screen appears twice because it now holds two probes. Late follows Button because it was
    // added as a later child.
    EXPECT_THAT(Journal(), ElementsAre("Screen enable", "Screen enable", "Button enable", "Late enable", "Screen start",
                                       "Screen start", "Button start", "Late start"));

    // An object that is off already may be made dormant later.
    Journal().clear();
    menu.FindChild("Hidden")->MakeDormant();
    EXPECT_THAT(Journal(), ElementsAre("Hidden create"));
}

TEST_F(Objects, DestructionTakesEffectAtTheEndOfTheFrame)
{
    Object& tree = Place("Tree");
    tree.AddComponent<Ticker>();
    RunFrames(1);
    // The weak references outlive the tree, whereas the plain reference must not be used once the
    // frame has ended.
    const Ref<Object> root = &tree;
    const Ref<Probe> leaf = tree.FindBelow("Leaf")->GetComponent<Probe>();
    const int updates = Ticker::Updates;

    Journal().clear();
    tree.Destroy();
    EXPECT_TRUE(root && leaf) << "gone before the end of the frame";
    EXPECT_TRUE(root->IsDoomed());
    // Destroying only marks the object for now: not even the disabling has happened yet.
    EXPECT_THAT(Journal(), IsEmpty());

    RunFrames(1);
    EXPECT_EQ(Ticker::Updates, updates) << "a doomed object took a step";
    EXPECT_FALSE(root);
    EXPECT_FALSE(leaf);
    // The whole subtree is disabled before the first of it is destroyed, so a component being
    // disabled can still reach the others.
    EXPECT_THAT(Journal(), ElementsAre("Root disable", "Branch disable", "Leaf disable", "Root destroy",
                                       "Branch destroy", "Leaf destroy"));
    EXPECT_THAT(GetScene().GetChildren(), IsEmpty());
}

TEST_F(Objects, AComponentDestroyedAloneLeavesItsObject)
{
    Object& tree = Place("Tree");
    RunFrames(1);
    Journal().clear();
    tree.GetComponent<Probe>()->Destroy();
    EXPECT_NE(tree.GetComponent<Probe>(), nullptr);

    RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("Root disable", "Root destroy"));
    EXPECT_EQ(tree.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(tree.IsActive());
}

TEST_F(Objects, AComponentOfAnObjectThatWasNeverOnIsNeverDestroyedAsCreated)
{
    Object& hidden = *Place("Menu").FindChild("Hidden");
    RunFrames(1);
    Journal().clear();
    // Hidden never had a create, so its end brings neither a disable nor a destroy.
    hidden.Destroy();
    RunFrames(1);
    EXPECT_THAT(Journal(), IsEmpty());
}

} // namespace
} // namespace EngineTests
