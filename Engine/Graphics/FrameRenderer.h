#pragma once

#include "Engine/Graphics/DrawCounts.h"
#include "Engine/Graphics/TextureSource.h"

#include <memory>

namespace Engine {

/// Draws the running world: the main camera, then the cameras that have a target, then the canvases.
/// It needs a current `GlSurface`, and must not outlive that or the runtime.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    void Render();
    /// Waits until the frame has really been drawn, for measuring what it cost.
    void Finish() const;
    /// The frame that was drawn last.
    Bitmap ReadScreen() const;
    /// Of the frame that was drawn last.
    const DrawCounts& GetCounts() const;
    /// Of the pixels that its pictures hold.
    std::size_t GetPictureBytes() const;
    /// Whether a picture asked for is still being drawn elsewhere, or on its way in.
    bool IsDrawingPictures() const;

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
};

} // namespace Engine
