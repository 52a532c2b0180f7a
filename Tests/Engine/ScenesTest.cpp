/*
 * Takes the scene loader through a change of scene frame by frame, and reads the result from the
 * current scene, from references and from the journal. The fixture writes both scene files before
 * it starts the engine. It then loads First and runs one frame, so each test begins with objects
 * that have already updated once.
 */
#include "Tests/Engine/EngineFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace EngineTests {
namespace {

class Scenes : public EngineTest {
protected:
    Scenes()
    {
        Write("Scenes/First", R"(
children:
  - {name: Keeper, components: [Probe]}
  - {name: Stayer, components: [Probe]}
)");
        Write("Scenes/Second", "children: [{name: Newcomer, components: [Probe]}]\n");
        Start();
        SceneLoader::Get().LoadNow("First");
        RunFrames(1);
    }
};

TEST_F(Scenes, ABackgroundLoadWaitsForActivation)
{
    SceneLoader& scenes = SceneLoader::Get();
    scenes.LoadInBackground("Second");
    // No activation is given in these frames, so a change that came by itself in one of them would
    // show below.
    RunFrames(30);
    EXPECT_EQ(GetScene().GetName(), "First");
    EXPECT_FALSE(scenes.IsDone());

    scenes.AllowActivation();
    EXPECT_EQ(GetScene().GetName(), "First") << "the scene changes at the start of a frame";
    RunFrames(1);
    EXPECT_EQ(GetScene().GetName(), "Second");
    EXPECT_TRUE(scenes.IsDone());
    EXPECT_NE(GetScene().FindChild("Newcomer"), nullptr);
}

TEST_F(Scenes, AnObjectKeptAcrossScenesSurvivesTheChange)
{
    Object& keeper = *GetScene().FindChild("Keeper");
    keeper.SetLocalPosition({1, 2, 0});
    World::Get().KeepAcrossScenes(keeper);
    const Ref<Object> kept = &keeper;
    const Ref<Object> stayer = GetScene().FindChild("Stayer");

    Journal().clear();
    SceneLoader::Get().LoadInBackground("Second");
    SceneLoader::Get().AllowActivation();
    RunFrames(1);

    EXPECT_FALSE(stayer);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_EQ(kept->GetPosition(), Vec3(1, 2, 0));
    // The fixture's frame gave one update and the frame of the change another, 1 + 1 = 2; an
    // object made afresh would have fewer.
    EXPECT_EQ(kept->GetComponent<Probe>()->updates, 2) << "it goes on taking its steps";
    EXPECT_THAT(Journal(), ElementsAre("Stayer disable", "Stayer destroy", "Newcomer create", "Newcomer enable",
                                       "Newcomer start"));
}

} // namespace
} // namespace EngineTests
