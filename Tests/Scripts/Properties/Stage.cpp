/*
 * Builds the arena for the property tests and turns recipes into live enemies. A recipe becomes
 * YAML, is parsed and built like any other content, and is then hung under the level's dynamic
 * objects. The YAML supplies the chest, rig, collider and body that the dummies share, so a recipe
 * names only what differs.
 */
#include "Tests/Scripts/Properties/Stage.h"

#include "Engine/Loading/Node.h"
#include "Engine/Loading/ObjectBuilder.h"
#include "Scripts/Managers/LevelManager.h"

#include <fmt/format.h>

using namespace Engine;

namespace PropertiesTests {

// The bystanders are written into the room before the arena is built from it, and the dummy types
// are registered before the first call to Place.
Stage::Stage(Testing::Room room, std::optional<Vec2> bystanders)
    : _arena(WithBystanders(std::move(room), bystanders), FramesPerSecond)
{
    AddDummyTypes();
}

Dummy& Stage::Place(const DummyRecipe& recipe)
{
    Object& parent = Managers::LevelManager::Instance->currentDynamicObjects->GetObject();
    Object& dummy = parent.AddChild(ObjectBuilder::Build(Node::Parse(ToYaml(recipe), recipe.type)));
    // Found through the base class, so the recipe's type must name a class derived from Dummy.
    return *dummy.GetComponent<Dummy>();
}

std::string Stage::ToYaml(const DummyRecipe& recipe)
{
    // The type fills both the name and the component, hence the numbered arguments. Extra fields
    // bring their own leading comma, and an empty string adds nothing.
    return fmt::format(R"(name: {0}
tag: Enemy
layer: Enemy
at: [{1}, {2}]
rotation: [0, {3}, 0]
components:
  - {0}:
      {{chest: Chest, renderers: Rig, outlines: Rig, ragDollRig: Root_M, faceRotations: [[0, 90, 0], [0, -90, 0]]{4}}}
  - CapsuleCollider: {{radius: 0.22, height: 0.95, center: [0, 0.475]}}
  - RigidBody: {{freedom: Upright}}
{5}
children:
  - {{name: Chest, at: [0, 0.48]}}
  - name: Rig
    components:
      - Animator: {{controller: Animations/HarmLessEnemy}}
      - MeshRenderer: {{model: Models/HarmLessEnemy}}
      - Outline
    children:
      - {{template: Rigs/Humanoid, rigPrefix: orvelk_3D_rig}}
{6}
)",
                       recipe.type, recipe.at.x, recipe.at.y, recipe.facingLeft ? -90 : 90,
                       recipe.fields.empty() ? "" : ", " + recipe.fields, recipe.properties, recipe.children);
}

Testing::Room Stage::WithBystanders(Testing::Room room, std::optional<Vec2> place)
{
    constexpr float Margin = 0.4f;
    constexpr float Apart = 0.6f;
    const Testing::Box inside = room.Inside();
    // On a floor that ends at x = 3 the two stand at 3 - 0.4 - 0.6 = 2 and at 2.6.
    const Vec2 first = place.value_or(Vec2{inside.to.x - Margin - Apart, inside.from.y});
    for (const float x : {first.x, first.x + Apart})
        room.extra += fmt::format("  - {{template: Characters/HarmLessEnemy, at: [{}, {}]}}\n", x, first.y);
    return room;
}

} // namespace PropertiesTests
