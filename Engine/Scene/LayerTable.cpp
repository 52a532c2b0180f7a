/*
 * Turns the layer names and pairs given by content into one bit mask per layer, so that asking
 * which layers meet is a single array read. A layer's position in the list is both its index and
 * its bit, and BuildMasks, set as the step after loading, fills both mask arrays through Join.
 */
#include "Engine/Scene/LayerTable.h"

#include "Engine/Loading/Schema.h"

#include <algorithm>

namespace Engine {

void LayerTable::Describe(Schema<LayerTable>& schema)
{
    schema.Field("layers", &LayerTable::layers).Required();
    schema.Field("tags", &LayerTable::tags);
    schema.Field("block", &LayerTable::block);
    schema.Field("notice", &LayerTable::notice);
    schema.AfterLoad(&LayerTable::BuildMasks);
}

int LayerTable::IndexOf(std::string_view layer) const
{
    const auto found = std::ranges::find(layers, layer);
    if (found == layers.end())
        throw ArgumentOutOfRange("layer", layer);
    return int(found - layers.begin());
}

LayerMask LayerTable::GetMask(std::initializer_list<std::string_view> names) const
{
    LayerMask mask = 0;
    for (const std::string_view name : names)
        mask |= MaskOf(IndexOf(name));
    return mask;
}

void LayerTable::BuildMasks()
{
    ExpectContent(!layers.empty() && layers.size() <= Capacity, "from 1 to 16 layers");
    Join(block, _blocking);
    // Copied between the two joins, so that layers which block each other also notice each other
    // without being listed twice.
    _noticing = _blocking;
    Join(notice, _noticing);
}

void LayerTable::Join(const Pairs& pairs, Masks& masks) const
{
    const auto isLayer = [this](const std::string& name) { return std::ranges::count(layers, name) > 0; };
    for (const auto& pair : pairs) {
        ExpectContent(pair.size() == 2 && std::ranges::all_of(pair, isLayer), "pairs of the listed layers");
        // Both directions are set, so the order within a pair does not matter. With layers A, B, C
        // the pair [A, C] sets bit 2 in masks[0] and bit 0 in masks[2].
        masks[IndexOf(pair[0])] |= MaskOf(IndexOf(pair[1]));
        masks[IndexOf(pair[1])] |= MaskOf(IndexOf(pair[0]));
    }
}

} // namespace Engine
