#include "Engine/Graphics/ModelPatches.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// A pixel more on every side, for the samples of a pixel that an edge only grazes.
constexpr int Margin = 1;

PixelRect Join(const PixelRect& one, const PixelRect& other)
{
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// The pixels that the mesh's bones can carry its vertices to, as the toon shader places them.
PixelRect FindReach(const DrawList& list, const DrawList::Mesh& mesh, PixelSize screen)
{
    const std::optional<Rect> reach = mesh.model->FindReach(list.GetBones(mesh), mesh.outlineWidth, list.GetTilt());
    if (!reach)
        return {};
    const Rect& view = list.GetView();
    const Vec2 pixelsPerUnit = Vec2{screen} / view.GetSize();
    const Vec2 low = glm::floor((reach->min - view.min) * pixelsPerUnit) - float(Margin);
    const Vec2 high = glm::ceil((reach->max - view.min) * pixelsPerUnit) + float(Margin);
    // Far outside, a float would not fit an int.
    const Vec2 limit{screen};
    return {PixelSize{glm::clamp(low, Vec2{0}, limit)}, PixelSize{glm::clamp(high, Vec2{0}, limit)}};
}

} // namespace

void ModelPatches::Find(const DrawList& list, PixelSize screen)
{
    const std::vector<DrawList::Mesh>& meshes = list.GetMeshes();
    _reach.clear();
    _patches.clear();
    for (const DrawList::Mesh& mesh : meshes) {
        _reach.push_back(FindReach(list, mesh, screen));
        if (!_reach.back().IsEmpty())
            _patches.push_back({_reach.back()});
    }
    // Overlapping patches become one, until none overlap: a joined one may reach others.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < _patches.size(); ++i) {
            for (std::size_t j = i + 1; j < _patches.size();) {
                if (_patches[i].pixels.Overlaps(_patches[j].pixels)) {
                    _patches[i].pixels = Join(_patches[i].pixels, _patches[j].pixels);
                    _patches[j] = _patches.back();
                    _patches.pop_back();
                    joined = true;
                } else {
                    ++j;
                }
            }
        }
    }

    _patchOf.assign(meshes.size(), _patches.size());
    for (std::size_t mesh = 0; mesh < meshes.size(); ++mesh) {
        for (std::size_t patch = 0; patch < _patches.size() && !_reach[mesh].IsEmpty(); ++patch) {
            if (_patches[patch].pixels.Overlaps(_reach[mesh])) {
                _patchOf[mesh] = patch;
                ++_patches[patch].count;
                break;
            }
        }
    }
    std::size_t first = 0;
    for (Patch& patch : _patches) {
        patch.first = first;
        first += std::exchange(patch.count, 0);
    }
    _meshes.resize(first);
    for (std::size_t mesh = 0; mesh < meshes.size(); ++mesh) {
        if (_patchOf[mesh] < _patches.size()) {
            Patch& patch = _patches[_patchOf[mesh]];
            _meshes[patch.first + patch.count++] = mesh;
        }
    }
}

} // namespace Engine
