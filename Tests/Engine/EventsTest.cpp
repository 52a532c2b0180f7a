/*
 * Tests the assets through which objects share state without knowing each other: events, and
 * variables that announce their changes. The fixture wires the chain in content, so setting
 * `coins` raises `coinsChanged`, whose listener calls Add on a Probe. The tests then change values
 * or raise events in code and look at who answered, how often and in which order. The runtime is
 * already started by the fixture's constructor.
 */
#include "Engine/Loading/Cloning.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Tests/Engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

class SharedAssets : public EngineTest {
protected:
    SharedAssets()
    {
        Write("Events", "assets: {coinsChanged: {type: IntGameEvent}, saved: {type: GameEvent}}\n");
        // `coins` starts at 5 and raises an event when it changes; `music` is there for the same
        // lookup with another type.
        Write("Variables", R"(
assets:
  coins: {type: IntVariable, value: 5, changed: [raise: Events/coinsChanged]}
  music: {type: BoolVariable, value: true}
)");
        Write("Counter", R"(
components:
  - Probe
  - IntGameEventListener: {event: Events/coinsChanged, responses: [call: Probe.Add]}
)");
        Start();
    }

    // Builds a reference from text as content would. The same call covers both forms: a name such
    // as "Variables/coins" binds to the shared asset, and a literal such as "3" becomes a value
    // held by the reference itself.
    template <class T>
    static Reference<T> Bind(const std::string& text)
    {
        return Reference<T>::FromContent(Node::Parse(text, "test"), nullptr);
    }
};

TEST_F(SharedAssets, AReferenceByNameSharesTheVariable)
{
    IntReference first = Bind<int>("Variables/coins");
    IntReference second = Bind<int>("Variables/coins");
    EXPECT_EQ(first.Get(), 5);
    first.Set(8);
    EXPECT_EQ(second.Get(), 8);
    EXPECT_EQ(AssetLibrary::Get().Load<Variable<int>>("Variables/coins").Get(), 8);

    // A value of its own is nobody else's.
    IntReference constant = Bind<int>("3");
    // Writing to the literal's reference must succeed and leave the shared variable at 8.
    constant.Set(4);
    EXPECT_EQ(constant.Get(), 4);
    EXPECT_EQ(second.Get(), 8);
    EXPECT_TRUE(Bind<bool>("Variables/music").Get());
}

TEST_F(SharedAssets, AVariableAnnouncesOnlyARealChange)
{
    Probe& counter = *Place("Counter").GetComponent<Probe>();
    auto& coins = AssetLibrary::Get().Load<Variable<int>>("Variables/coins");
    // 5 is the value the file gave, so nothing changes and no event may be raised.
    coins.Set(5);
    EXPECT_EQ(counter.total, 0);
    coins.Set(7);
    coins.Set(7);
    // The listener adds each payload it gets. A repeated announcement would make 14, and sending
    // the difference instead of the new value would make 2.
    EXPECT_EQ(counter.total, 7) << "once, with the new value";
}

TEST_F(SharedAssets, AnActionAddedByCodeEndsWithItsOwner)
{
    auto& coins = AssetLibrary::Get().Load<Variable<int>>("Variables/coins");
    Object& owner = GetScene().AddChild(std::make_unique<Object>("Owner"));
    std::vector<int> seen;
    // The owner sets how long the action lasts. It is destroyed and a frame run before the second
    // Set, so only the 1 may be recorded.
    coins.changed.Add(owner, [&](int value) { seen.push_back(value); });
    coins.Set(1);
    owner.Destroy();
    RunFrames(1);
    coins.Set(2);
    EXPECT_EQ(seen, std::vector{1});
}

TEST_F(SharedAssets, ListenersAnswerWhileTheyAreOnInTheOrderTheyCameOn)
{
    auto& saved = AssetLibrary::Get().Load<GameEvent>("Events/saved");
    std::vector<std::string> answers;
    std::vector<Object*> objects;
    for (const char* name : {"A", "B", "C"}) {
        Object& object = GetScene().AddChild(std::make_unique<Object>(name));
        auto listener = std::make_unique<Listener<>>();
        listener->event = &saved;
        listener->responses.Add(object, [&answers, name] { answers.emplace_back(name); });
        object.AddComponent(std::move(listener));
        objects.push_back(&object);
    }
    // The listeners come on as A, B, C. Switching A off and on again moves it behind C, and B goes
    // off, which leaves C and then A.
    objects[0]->SetActive(false);
    objects[0]->SetActive(true);
    objects[1]->SetActive(false);
    saved.Raise();
    EXPECT_EQ(answers, (std::vector<std::string>{"C", "A"}));
}

TEST_F(SharedAssets, ACallWiredWithAnObjectInsideAClonePassesTheClonesOwn)
{
    // Both the object called upon and the argument are named by child. A clone has to redirect the
    // two of them to its own children, not just the first.
    Write("Pair", R"(
components:
  - GameEventListener: {event: Events/saved, responses: [{call: Probe.Pair, on: First, with: Second}]}
children:
  - {name: First, components: [Probe]}
  - {name: Second, components: [Probe]}
)");
    const Object& original = Place("Pair");
    const Object& clone = Clone(original, GetScene());
    RunFrames(1);
    // One raise reaches the original and the clone, so both pairs are checked: neither may have
    // taken a partner from the other.
    AssetLibrary::Get().Load<GameEvent>("Events/saved").Raise();
    const auto probe = [](const Object& pair, const char* name) { return pair.FindChild(name)->GetComponent<Probe>(); };
    EXPECT_EQ(probe(clone, "First")->partner.Get(), probe(clone, "Second"));
    EXPECT_EQ(probe(original, "First")->partner.Get(), probe(original, "Second"));
}

} // namespace
} // namespace EngineTests
