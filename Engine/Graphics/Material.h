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
};

} // namespace Engine
