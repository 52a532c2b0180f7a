#pragma once

#include "Scripts/HeroSkins/HeroSkinItem.h"

namespace HeroSkins {

/// A part that only the heroines have.
class WomenProp final : public HeroSkinItem {};

} // namespace HeroSkins
