#include "Tests/Engine/EngineFixture.h"

#include <gtest/gtest.h>

// The loading screen goes on running frames, and loading what it shows, while the next scene's content is read on
// another thread; the two may ask for the same files at once.

using namespace Engine;

namespace EngineTests {
namespace {

constexpr int Blocks = 200;

std::string BlockName(int number)
{
    return fmt::format("Blocks/Block{}", number);
}

class BackgroundLoad : public EngineTest {
protected:
    BackgroundLoad()
    {
        std::string big = "children:\n";
        for (int i = 0; i < Blocks; ++i) {
            Write(BlockName(i), fmt::format(R"(
parameters: {{number: 0}}
components: [Probe: {{number: $number, label: block{0}}}]
children: [{{name: Part, components: [Probe: {{label: part{0}}}]}}]
)",
                                            i));
            big += fmt::format("  - {{template: {}, number: {}}}\n", BlockName(i), i);
        }
        Write("Scenes/Big", big);
        Write("Scenes/Loading", "children: [{name: Spinner, components: [Probe]}]\n");
        Start();
        SceneLoader::Get().LoadNow("Loading");
    }
};

TEST_F(BackgroundLoad, FramesLoadContentWhileTheNextSceneIsReadBehindThem)
{
    SceneLoader& scenes = SceneLoader::Get();
    scenes.LoadInBackground("Big");
    // From the last file back, so that this thread and the reader meet in the middle.
    std::vector<Ref<Object>> placed;
    for (int i = Blocks - 1; i >= 0; --i) {
        placed.emplace_back(&Place(BlockName(i)));
        RunFrames(1);
    }
    for (int i = 0; i < Blocks; ++i) {
        ASSERT_TRUE(placed[i]);
        EXPECT_EQ(placed[i]->GetComponent<Probe>()->label, fmt::format("block{}", Blocks - 1 - i));
    }
    EXPECT_EQ(GetScene().GetName(), "Loading");

    scenes.AllowActivation();
    RunFrames(1);
    ASSERT_EQ(GetScene().GetName(), "Big");
    ASSERT_EQ(GetScene().GetChildren().size(), std::size_t(Blocks));
    for (int i = 0; i < Blocks; ++i) {
        const Object& block = *GetScene().GetChildren()[i];
        EXPECT_EQ(block.GetComponent<Probe>()->number, i);
        EXPECT_EQ(block.FindChild("Part")->GetComponent<Probe>()->label, fmt::format("part{}", i));
    }
}

TEST_F(BackgroundLoad, ASecondLoadReplacesOneStillBeingRead)
{
    SceneLoader& scenes = SceneLoader::Get();
    scenes.LoadInBackground("Big");
    RunFrames(1);
    scenes.LoadInBackground("Loading");
    scenes.AllowActivation();
    RunFrames(1);
    EXPECT_EQ(GetScene().GetName(), "Loading");
    EXPECT_NE(GetScene().FindChild("Spinner"), nullptr);
}

} // namespace
} // namespace EngineTests
