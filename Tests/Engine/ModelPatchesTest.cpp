/*
 * Checks the screen rectangles that ModelPatches finds for the meshes of a DrawList. The fixture
 * loads an arm of two bones, and Add puts it into the list at given poses. One test works out for
 * itself where each vertex lands and asks that the patch hold it; the other checks which meshes
 * share a patch and that no two patches overlap. Find reads the list, so it comes after Begin and
 * the meshes.
 */
#include "Engine/Graphics/ModelPatches.h"

#include "Engine/Loading/AssetLibrary.h"
#include "Tests/Engine/EngineFixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Engine;

namespace EngineTests {
namespace {

const PixelSize Screen{200, 400};
const Rect View{{-5, -10}, {5, 10}}; ///< 20 pixels a unit.

class Patches : public EngineTest {
protected:
    Patches()
    {
        // An arm: a long box on one bone and a ball on the other, both outlined.
        Write("Models/Arm", R"(type: Model
paints: {skin: "#ffcc99"}
shapes:
  - {kind: Box, paint: skin, bones: [upper], size: [0.3, 1.2, 0.3], radius: 0.05}
  - {kind: Ball, paint: skin, bones: [lower], at: [0, -0.8, 0.2], size: [0.5, 0.5, 0.5]}
)");
        Start();
        arm = &AssetLibrary::Get().Load<Model>("Models/Arm");
    }

    /// The arm with its bones at these poses, outlined `outline` wide.
    void Add(const Mat4& upper, const Mat4& lower, float outline = 0.05f)
    {
        // The bones are filled in through the returned span, in the order in which the shapes name
        // them: upper, then lower.
        const std::span<Mat4> bones = list.AddMesh(*arm, arm->GetPalette(nullptr), Black, outline);
        bones[0] = upper;
        bones[1] = lower;
    }

    /// Where the toon shader puts a vertex of the mesh, in pixels.
    Vec2 Place(const DrawList::Mesh& mesh, const Model::Vertex& vertex) const
    {
        const Mat4& bone = list.GetBones(mesh)[std::size_t(vertex.bone)];
        Vec3 world{bone * Vec4{vertex.position + vertex.swell * mesh.outlineWidth, 1}};
        // The tilt lifts a point by its depth: at 0.3, one with z of 1 rises 0.3 units, or 6
        // pixels.
        world.y += world.z * list.GetTilt();
        // From the view to shares of it, then to pixels: the world's origin falls at (0.5, 0.5) of
        // the view, which is pixel (100, 200).
        return (Vec2{world} - View.min) / View.GetSize() * Vec2{Screen};
    }

    const Model* arm = nullptr;
    DrawList list;
    ModelPatches patches;
};

// The turn applies first and the move second, so a bone turns about its own origin and not the
// world's.
Mat4 At(const Vec3& place, float degrees = 0, const Vec3& axis = Forward)
{
    return glm::rotate(glm::translate(Mat4{1}, place), glm::radians(degrees), axis);
}

TEST_F(Patches, HoldEveryPixelThatAModelOrItsOutlineReaches)
{
    struct Case {
        const char* name;
        Mat4 upper;
        Mat4 lower;
        float tilt;
    };
    const std::vector<Case> cases{
        {"standing", At({0, 0, 0}), At({0, 0, 0}), 0},
        {"turned about z", At({1, 2, 0}, 35), At({1.5f, 1, 0}, -80), 0},
        {"turned toward the camera", At({-2, -3, 0}, 60, Right), At({-2, -3, 0.4f}, 120, Up), 0},
        {"tilted view", At({0, 4, 1}, 20, Up), At({0.5f, 4, -1}), 0.3f},
        {"half off the edge", At({4.9f, 9.9f, 0}, 45), At({5.2f, 10.3f, 0}), 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Begin starts the list afresh, so in each case the arm is mesh 0 and has the only patch.
        list.Begin(View, 20, each.tilt);
        Add(each.upper, each.lower);
        patches.Find(list, Screen);
        ASSERT_EQ(patches.GetPatches().size(), 1u);
        const PixelRect& pixels = patches.GetPatches()[0].pixels;
        for (const Model::Vertex& vertex : arm->GetVertices()) {
            const Vec2 at = Place(list.GetMeshes()[0], vertex);
            // A vertex off the screen has no pixel there for the patch to hold. In the last case
            // the lower bone itself lies outside, at pixel (204, 406).
            if (at.x < 0 || at.y < 0 || at.x > float(Screen.x) || at.y > float(Screen.y))
                continue;
            // A pixel to spare on each side, but at the screen's edge.
            for (int axis = 0; axis < 2; ++axis) {
                // With a patch that starts at 40, vertices must lie at 41 or beyond; with one that
                // starts at 0 there is no room to spare, and 0 will do.
                EXPECT_GE(at[axis], pixels.min[axis] == 0 ? 0.0f : float(pixels.min[axis] + 1));
                EXPECT_LE(at[axis],
                          pixels.max[axis] == Screen[axis] ? float(Screen[axis]) : float(pixels.max[axis] - 1));
            }
        }
    }
}

TEST_F(Patches, ModelsApartHavePatchesApartAndOverlappingOnesShareOne)
{
    list.Begin(View, 20);
    // Meshes are numbered as they are added. This one, 0, and the third, 2, stand only 4 pixels
    // apart each way, less than the 6 pixels of the box's width, so they overlap.
    Add(At({-3, -6, 0}), At({-3, -6, 0}));
    Add(At({3, 6, 0}), At({3, 6, 0}));
    Add(At({-2.8f, -6.2f, 0}), At({-2.8f, -6.2f, 0}));
    Add(At({0, 30, 0}), At({0, 30, 0})); // Far out of view.
    Add(At({0, 0, 0}), Mat4{0});         // Its lower bone is missing.
    patches.Find(list, Screen);

    std::vector<std::vector<std::size_t>> found;
    std::optional<PixelRect> upperOnly;
    for (const ModelPatches::Patch& patch : patches.GetPatches()) {
        const std::span<const std::size_t> meshes = patches.GetMeshes(patch);
        found.emplace_back(meshes.begin(), meshes.end());
        if (found.back() == std::vector<std::size_t>{4})
            upperOnly = patch.pixels;
    }
    // Sorted so that the order in which patches are found does not matter.
    std::ranges::sort(found);
    EXPECT_EQ(found, (std::vector<std::vector<std::size_t>>{{0, 2}, {1}, {4}}));
    // Compared by address, so that a patch is not held against itself.
    for (const ModelPatches::Patch& one : patches.GetPatches()) {
        for (const ModelPatches::Patch& other : patches.GetPatches())
            EXPECT_TRUE(&one == &other || !one.pixels.Overlaps(other.pixels));
    }
    // The missing bone folds nothing in: the patch is the upper box's alone, some 10 by 28 pixels with the outline.
    ASSERT_TRUE(upperOnly);
    // The box is 6 by 24 pixels, the outline adds one on each side and the spare pixel another,
    // which makes 10 by 28. With the ball at its usual place, 0.8 units down, the height would
    // come to about 37 and pass the limit.
    const PixelSize size = upperOnly->max - upperOnly->min;
    EXPECT_LE(size.x, 12);
    EXPECT_LE(size.y, 30);
}

} // namespace
} // namespace EngineTests
