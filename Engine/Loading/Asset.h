#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {

template <class T>
class Schema;

/// Content that is loaded once, by name, and shared. The `AssetLibrary` keeps it for the whole run, so a plain
/// pointer to it never dangles.
class Asset : public Referable {};

} // namespace Engine
