#pragma once

#include "Engine/Graphics/TextureSource.h"

namespace Engine {

/// What a camera can draw into instead of the screen, to be shown as a picture. It has colour, alpha and depth.
class RenderTexture final : public Referable, public TextureSource {
public:
    explicit RenderTexture(PixelSize size) : _size(size) {}

    PixelSize GetSize() const { return _size; }
    /// It is clear until a camera draws into it.
    Bitmap Rasterise(float) const override { return Bitmap(_size); }

private:
    PixelSize _size;
};

} // namespace Engine
