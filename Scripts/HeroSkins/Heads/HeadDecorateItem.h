#pragma once

#include "Scripts/HeroSkins/TypedSkinItem.h"

namespace HeroSkins {

/// Something worn on the head or round the neck.
class HeadDecorateItem : public TypedSkinItem<HeroHeadDecorateType> {};

} // namespace HeroSkins
