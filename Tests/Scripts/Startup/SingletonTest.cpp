#include "Scripts/Managers/LoadingManager.h"
#include "Scripts/SingletonBehaviour.h"
#include "Tests/Scripts/Startup/Startup.h"

namespace Testing {

/// A manager of the tests' own, so that no scene holds one already.
class Probe final : public SingletonBehaviour<Probe> {};

/// Shares an object with a duplicate, and must go with it.
class Bystander final : public Engine::Component {};

} // namespace Testing

namespace {

using namespace Startup;
using Managers::LoadingManager;
using Testing::Probe;

/// An object with a bystander and a second T. Gives the two, to see whether they are gone.
template <class T>
std::pair<Engine::Ref<Engine::Object>, Engine::Ref<Engine::Component>> AddDuplicate()
{
    Engine::Object& object = Engine::World::Get().CreateObject("Duplicate");
    Engine::Component& bystander = object.AddComponent<Testing::Bystander>();
    object.AddComponent<T>();
    return {&object, &bystander};
}

TEST(SingletonBehaviour, TheFirstWinsAndADuplicateRemovesItsWholeObject)
{
    Testing::Headless headless;
    App::Game game(headless.Settings());
    game.RunFrame(Frame);
    const Engine::Ref<LoadingManager> loading = &LoadingManager::Instance();
    EXPECT_EQ(loading->GetObject().GetName(), "LoadingManager") << "The one placed in the loading scene";
    const Engine::Ref<Probe> probe = &Probe::Instance();

    const auto duplicates = {AddDuplicate<LoadingManager>(), AddDuplicate<Probe>()};
    game.RunFrame(Frame);
    for (const auto& [object, bystander] : duplicates) {
        EXPECT_FALSE(object);
        EXPECT_FALSE(bystander);
    }
    EXPECT_EQ(&LoadingManager::Instance(), loading.Get());
    EXPECT_EQ(&Probe::Instance(), probe.Get());
    EXPECT_GT(RunUntilMain(game), 0) << "The first one goes on loading";
}

TEST(SingletonBehaviour, InstanceMakesAnObjectNamedAfterTheClassThatOutlivesTheScene)
{
    Testing::Headless headless;
    App::Game game(headless.Settings());
    game.RunFrame(Frame);

    const Engine::Ref<Probe> probe = &Probe::Instance();
    EXPECT_EQ(probe->GetObject().GetName(), "Probe");
    RunUntilMain(game);
    ASSERT_TRUE(probe) << "It survives the change to \"Main\"";
    EXPECT_EQ(&Probe::Instance(), probe.Get());

    probe->GetObject().Destroy();
    game.RunFrame(Frame);
    ASSERT_FALSE(probe);
    const Engine::Ref<Probe> remade = &Probe::Instance();
    EXPECT_TRUE(remade);
    EXPECT_EQ(remade->GetObject().GetName(), "Probe");
}

} // namespace
