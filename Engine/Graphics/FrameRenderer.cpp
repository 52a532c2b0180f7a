#include "Engine/Graphics/FrameRenderer.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Gl/FlatPass.h"
#include "Engine/Graphics/Gl/ToonPass.h"
#include "Engine/Platform/Device.h"
#include "Engine/Ui/Canvas.h"

#include <algorithm>

namespace Engine {

class FrameRenderer::Passes {
public:
    void BeginFrame(PixelSize size)
    {
        if (!_screen || _screen->GetSize() != size) {
            _screen.emplace(size);
            _textures.Clear();
            _targets.clear();
        }
        _textures.Sweep();
    }

    void RenderOffscreen(const Camera& camera)
    {
        const Gl::MultisampleTarget& samples = GetTarget(camera.GetPixelSize());
        samples.Begin(Premultiply(camera.background));
        camera.Draw(_list);
        DrawListed();
        samples.ResolveInto(_textures.Get({camera.target.Get()}));
    }

    void RenderScreen()
    {
        const PixelSize size = _screen->GetSize();
        const Camera* camera = Camera::Main();
        const Gl::MultisampleTarget& samples = GetTarget(size);
        samples.Begin(Premultiply(camera ? camera->background : Black));
        if (camera) {
            camera->Draw(_list);
            DrawListed();
        }
        Canvas::DrawAll(_list);
        DrawListed();

        // By way of a texture, since samples can only be resolved into their own format and a window has any.
        samples.ResolveInto(_textures.Get({&*_screen}));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

private:
    const Gl::MultisampleTarget& GetTarget(PixelSize size)
    {
        const auto found = std::ranges::find(_targets, size, &Gl::MultisampleTarget::GetSize);
        return found == _targets.end() ? _targets.emplace_back(size) : *found;
    }

    void DrawListed()
    {
        const std::vector<DrawList::Flat>& flats = _list.GetFlats();
        const auto firstInFront = std::ranges::lower_bound(flats, 0, {}, &DrawList::Flat::order);
        _flat.Draw({flats.begin(), firstInFront}, _list.GetView(), _textures);
        _toon.Draw(_list);
        _flat.Draw({firstInFront, flats.end()}, _list.GetView(), _textures);
    }

    DrawList _list;
    Gl::FlatPass _flat;
    Gl::ToonPass _toon;
    Gl::TextureCache _textures;
    std::list<Gl::MultisampleTarget> _targets;
    std::optional<RenderTexture> _screen;
};

FrameRenderer::FrameRenderer() : _passes(std::make_unique<Passes>()) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Render()
{
    _passes->BeginFrame(Device::Get().GetScreenSize());
    for (const Camera* camera : Camera::All()) {
        if (camera->target)
            _passes->RenderOffscreen(*camera);
    }
    _passes->RenderScreen();
}

void FrameRenderer::Finish() const
{
    glFinish();
}

Bitmap FrameRenderer::ReadScreen() const
{
    Bitmap bitmap(Device::Get().GetScreenSize());
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

} // namespace Engine
