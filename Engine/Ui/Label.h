#pragma once

#include "Engine/Ui/Graphic.h"

namespace Engine {

/// One line of outlined text. If it is wider than its rectangle it shrinks to fit.
class Label final : public Graphic {
public:
    static void Describe(Schema<Label>& schema);

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);

    void Draw(const Brush& brush) override;

private:
    /// The text as it was set for one scale of the canvas.
    struct Lettering final : TextureSource {
        Bitmap Rasterise(float) const override { return bitmap; }

        Bitmap bitmap;
        float scale = 0;
    };

    std::string text;
    float size = 60;
    float outline = 0.1f; ///< As a share of `size`.
    float align = 0.5f;   ///< From 0, left, to 1, right.
    std::unique_ptr<Lettering> _lettering;
};

} // namespace Engine
