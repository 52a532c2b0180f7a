#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

/// A component that the engine finds without searching the scene: `T::All()` lists the active ones.
/// A class that overrides `OnEnable` or `OnDisable` runs these too.
template <class T>
class Listed : public Component {
public:
    /// In the order in which they became active.
    static const std::vector<T*>& All() { return Active; }

protected:
    void OnEnable() override { Active.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(Active, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> Active;
};

} // namespace Engine
