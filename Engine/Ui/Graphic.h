#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/RenderTexture.h"
#include "Engine/Ui/Layout.h"

namespace Engine {

/// Where and how a graphic is to draw itself.
struct Brush {
    DrawList& list;
    int order;
    UiFrame frame;
    Color color;
    bool ahead = false; ///< Only its pictures are wanted, to be ready when it shows.

    void Fill(const Paint& paint, const Rect& rect, const Rect& uv = {{0, 0}, {1, 1}}) const
    {
        if (ahead)
            list.Want(paint);
        else
            list.AddRect(order, paint, frame.pose, rect, Premultiply(color), uv);
    }
};

/// What an object on a canvas shows. As it stands it shows nothing, and only takes the pointer.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema);

    virtual void Draw(const Brush&) {}
    Tween& TweenAlpha(float alpha, float seconds);

    Color color = White;
    bool takesPointer = false; ///< A press on it goes no further.
};

/// A picture, or without one a plain colour.
class Image final : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    void Draw(const Brush& brush) override;

    Picture* picture = nullptr;
    float fillAmount = 1; ///< The share that shows, from the left. More than 1 shows it all.

private:
    bool cover = false; ///< It keeps its shape, and spills over the rectangle instead of stretching.
};

/// Shows what a camera has drawn.
class RawImage final : public Graphic {
public:
    void Draw(const Brush& brush) override;

    Ref<RenderTexture> texture;
};

} // namespace Engine
