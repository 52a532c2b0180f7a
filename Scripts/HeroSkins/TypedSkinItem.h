#pragma once

#include "Scripts/HeroSkins/HeroSkin.h"
#include "Scripts/HeroSkins/HeroSkinItem.h"

namespace HeroSkins {

/// A part that a skin picks by its type.
template <class Type>
class TypedSkinItem : public HeroSkinItem {
public:
    static void Describe(Engine::Schema<TypedSkinItem>& schema)
    {
        schema.template Extends<HeroSkinItem>();
        schema.Field("type", &TypedSkinItem::type).Required();
    }

    Type type{};
};

} // namespace HeroSkins
