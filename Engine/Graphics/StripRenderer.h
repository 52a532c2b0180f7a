#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Ramp.h"

#include <algorithm>

namespace Engine {

/// A band along a row of points, with its material's picture repeated along it.
class StripRenderer : public Drawable {
public:
    static void Describe(Schema<StripRenderer>& schema);

    Material* material = nullptr;

protected:
    struct Knot {
        Vec2 position;
        float distance; ///< Along the band, which places the picture.
        float share;    ///< From 0 to 1, which picks the width and the colour.
    };

    /// `knotAt(i)` gives each of `count` knots.
    template <class KnotAt>
    void DrawStrip(DrawList& list, std::size_t count, const KnotAt& knotAt) const
    {
        for (std::size_t i = 1; i < count; ++i)
            DrawPiece(list, knotAt(i > 1 ? i - 2 : 0), knotAt(i - 1), knotAt(i), knotAt(std::min(i + 1, count - 1)));
    }

private:
    void DrawPiece(DrawList& list, const Knot& before, const Knot& start, const Knot& end, const Knot& after) const;

    Curve width{0.1f};
    Gradient color;
    int order = -1;
};

/// A line through points of its object's space.
class LineRenderer final : public StripRenderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    void Draw(DrawList& list) const override;

    std::vector<Vec3> points;
};

/// The way that its object has come in the last moments of game time.
class TrailRenderer final : public StripRenderer {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    void Clear() { _marks.clear(); }
    void Draw(DrawList& list) const override;

    bool emitting = true; ///< Otherwise it grows no longer, and only fades.

private:
    struct Mark {
        Vec2 position;
        float distance;
        double time;
    };

    void OnLateUpdate() override;

    float time = 0.5f;
    std::vector<Mark> _marks; ///< Oldest first. The last one moves with the object.
};

} // namespace Engine
