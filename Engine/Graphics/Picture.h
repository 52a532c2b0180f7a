#pragma once

#include "Engine/Graphics/TextureSource.h"
#include "Engine/Loading/Asset.h"

#include <memory>
#include <string>

namespace Engine {

/// An SVG file. It is rasterised for the size at which it is first drawn.
class Picture final : public Asset, public TextureSource {
public:
    /// How many of a picture's units make one unit of the world.
    static constexpr float UnitsPerWorldUnit = 100;

    explicit Picture(const std::filesystem::path& file);

    /// In its own units.
    Vec2 GetSize() const { return _size; }
    Vec2 GetWorldSize() const { return _size / UnitsPerWorldUnit; }
    Bitmap Rasterise(float density) const override;
    std::function<Bitmap()> MakeRasteriser(float density) const override;
    std::size_t CountBytes(float density) const override;

private:
    std::shared_ptr<const std::string> _text; ///< Shared with the jobs that draw it.
    Vec2 _size;
};

} // namespace Engine
