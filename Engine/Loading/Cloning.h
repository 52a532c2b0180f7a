#pragma once

#include "Engine/Scene/Object.h"

#include <unordered_map>

namespace Engine {

/// Which clone stands for which original, while a subtree is being cloned.
class CloneMap {
public:
    void Add(const Referable& original, Referable& clone) { _clones.emplace(&original, &clone); }

    /// The clone of something inside the subtree; anything else stays as it is.
    template <class T>
    T* Map(T* original) const
    {
        const auto entry = _clones.find(original);
        return entry == _clones.end() ? original : static_cast<T*>(entry->second);
    }

private:
    std::unordered_map<const Referable*, Referable*> _clones;
};

/// Copies an object and all below it: switches, transforms and content fields, but no run-time state.
std::unique_ptr<Object> Clone(const Object& original);

inline Object& Clone(const Object& original, Object& parent)
{
    return parent.AddChild(Clone(original));
}

} // namespace Engine
