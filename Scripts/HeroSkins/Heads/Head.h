#pragma once

#include "Scripts/HeroSkins/TypedSkinItem.h"

namespace HeroSkins {

/// One of the heads that the hero can wear.
class Head final : public TypedSkinItem<HeroHeadType> {};

} // namespace HeroSkins
