#pragma once

#include "Scripts/HeroSkins/TypedSkinItem.h"

namespace HeroSkins {

/// Something carried on the back.
class BackDecorateItem final : public TypedSkinItem<HeroBackDecorateType> {};

} // namespace HeroSkins
