#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Loading/Asset.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}

/// The layers and tags that objects may have, and which layers meet. The first layer is every object's default.
class LayerTable final : public Asset, public Subsystem<LayerTable> {
public:
    static void Describe(Schema<LayerTable>& schema);

    const std::vector<std::string>& GetLayers() const { return layers; }
    const std::vector<std::string>& GetTags() const { return tags; }

    /// Throws `ArgumentOutOfRange` for a name that is not in the table.
    int IndexOf(std::string_view layer) const;
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    /// The layers whose solid colliders block those of `layer`.
    LayerMask GetBlocking(int layer) const { return _blocking[layer]; }
    /// The layers that `layer` meets when either collider is a trigger.
    LayerMask GetNoticing(int layer) const { return _noticing[layer]; }

private:
    static constexpr std::size_t Capacity = 16;

    using Pairs = std::vector<std::vector<std::string>>;
    using Masks = std::array<LayerMask, Capacity>;

    void BuildMasks();
    void Join(const Pairs& pairs, Masks& masks) const;

    std::vector<std::string> layers;
    std::vector<std::string> tags;
    Pairs block;
    Pairs notice; ///< Besides those that block.
    Masks _blocking{};
    Masks _noticing{};
};

} // namespace Engine
