/*
 * Copies a subtree in two passes: first the objects with a blank for each component, then the
 * fields of those components.
 */
#include "Engine/Loading/Cloning.h"

#include "Engine/Loading/TypeRegistry.h"

namespace Engine {
namespace {

struct BlankComponent {
    const TypeInfo& type;
    const Component& original;
    Component& clone;
};

std::unique_ptr<Object> CloneStructure(const Object& original, CloneMap& clones, std::vector<BlankComponent>& blanks)
{
    std::unique_ptr<Object> clone = original.CopyBare();
    clones.Add(original, *clone);
    for (const auto& component : original.GetComponents()) {
        // Made new from its registered type and not copied, so that run-time state starts afresh.
        const TypeInfo& type = TypeRegistry::Get().Of(*component);
        Component& blank = clone->AddComponent(type.makeComponent());
        blank.SetEnabled(component->IsEnabled());
        clones.Add(*component, blank);
        blanks.push_back({type, *component, blank});
    }
    for (const auto& child : original.GetChildren())
        clone->AddChild(CloneStructure(*child, clones, blanks));
    return clone;
}

} // namespace

std::unique_ptr<Object> Clone(const Object& original)
{
    CloneMap clones;
    std::vector<BlankComponent> blanks;
    std::unique_ptr<Object> clone = CloneStructure(original, clones, blanks);
    // Only now does `clones` know the whole subtree, so a field that refers to something further
    // on finds its clone and not the original.
    for (const BlankComponent& blank : blanks)
        blank.type.describe(blank.clone, &blank.original, {.clones = &clones});
    return clone;
}

} // namespace Engine
