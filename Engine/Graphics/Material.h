#pragma once

#include "Engine/Graphics/Picture.h"
#include "Engine/Loading/Schema.h"

namespace Engine {

/// A look that renderers share.
class Material final : public Asset {
public:
    static void Describe(Schema<Material>& schema)
    {
        schema.Field("colors", &Material::colors);
        schema.Field("picture", &Material::picture);
        schema.Field("tint", &Material::tint);
    }

    std::map<std::string, Color> colors; ///< For a model: these take the place of its paints of the same name.
    Picture* picture = nullptr;          ///< For a trail or a line: repeated along it.
    Color tint = White;                  ///< For a trail or a line.
    /// For a trail or a line: how far along it the picture starts, in lengths of the picture. Not content: whoever
    /// animates the material moves it, and every renderer that shares the material shows the move.
    Vec2 offset{0};
};

} // namespace Engine
