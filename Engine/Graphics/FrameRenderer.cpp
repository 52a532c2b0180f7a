#include "Engine/Graphics/FrameRenderer.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Gl/FlatPass.h"
#include "Engine/Graphics/Gl/ToonPass.h"
#include "Engine/Graphics/KeptFlats.h"
#include "Engine/Platform/Device.h"
#include "Engine/Ui/Canvas.h"

#include <algorithm>

namespace Engine {

class FrameRenderer::Passes {
public:
    void BeginFrame(PixelSize size)
    {
        counts = {};
        if (!_screen || _screen->GetSize() != size) {
            _screen.emplace(size);
            _backdropPicture.emplace(size);
            _kept.Forget();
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
        if (camera) {
            camera->Draw(_list);
            DrawBackdrop(samples, Premultiply(camera->background));
            _toon.Draw(_list, counts);
            _flat.Draw(FindInFront(), _list.GetView(), _textures, counts);
        } else {
            samples.Begin(Premultiply(Black));
        }
        Canvas::DrawAll(_list);
        DrawListed();

        // By way of a texture, since samples can only be resolved into their own format and a window has any.
        samples.ResolveInto(_textures.Get({&*_screen}));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    DrawCounts counts;

private:
    const Gl::MultisampleTarget& GetTarget(PixelSize size)
    {
        const auto found = std::ranges::find(_targets, size, &Gl::MultisampleTarget::GetSize);
        return found == _targets.end() ? _targets.emplace_back(size) : *found;
    }

    std::span<const DrawList::Flat> FindBehind() const
    {
        const std::vector<DrawList::Flat>& flats = _list.GetFlats();
        return {flats.begin(), std::ranges::lower_bound(flats, 0, {}, &DrawList::Flat::order)};
    }

    std::span<const DrawList::Flat> FindInFront() const
    {
        const std::vector<DrawList::Flat>& flats = _list.GetFlats();
        return {std::ranges::lower_bound(flats, 0, {}, &DrawList::Flat::order), flats.end()};
    }

    void DrawListed()
    {
        _flat.Draw(FindBehind(), _list.GetView(), _textures, counts);
        _toon.Draw(_list, counts);
        _flat.Draw(FindInFront(), _list.GetView(), _textures, counts);
    }

    /// The pictures behind the models, the backgrounds above all, need no samples of their own: in software each
    /// sample costs as much as a pixel. So they are painted into a texture of their own, and laid whole under the
    /// models, which keep their smooth edges. Painting them is the dearest part of a frame, four layers over the
    /// whole screen, so the painting is kept for as long as they lie still, and what moves among them, such as the
    /// shadows, is painted over it with the models.
    void DrawBackdrop(const Gl::MultisampleTarget& samples, const Vec4& background)
    {
        const std::span<const DrawList::Flat> behind = FindBehind();
        const Rect& view = _list.GetView();
        const Paint backdrop{&*_backdropPicture};
        // A map's pictures are drawn on another thread the first time, as it loads under the screen that covers it.
        constexpr auto Pictures = Gl::FlatPass::Pictures::Ready;
        std::optional<std::size_t> kept = _kept.FindKept(behind, view, background);
        if (kept) {
            TouchPictures(behind.first(*kept));
        } else {
            const std::span<const DrawList::Flat> painted = _kept.ChooseToPaint(behind, view, background);
            _backdrop.Begin(_textures.Get(backdrop), _screen->GetSize(), background);
            if (_flat.Draw(painted, view, _textures, counts, true, Pictures))
                _kept.Keep(painted, view, background);
            else
                _kept.Forget();
            kept = painted.size();
        }
        _kept.Remember(behind, view, background);

        constexpr Vec4 White{1};
        const std::array whole{DrawList::Flat{0,
                                              0,
                                              backdrop,
                                              {{{view.min, {0, 0}, White},
                                                {{view.max.x, view.min.y}, {1, 0}, White},
                                                {view.max, {1, 1}, White},
                                                {{view.min.x, view.max.y}, {0, 1}, White}}}}};
        samples.BeginCovered();
        _flat.Draw(whole, view, _textures, counts, false);
        _flat.Draw(behind.subspan(*kept), view, _textures, counts, true, Pictures);
    }

    /// The textures of what the kept backdrop shows are in use, though not drawn with.
    void TouchPictures(std::span<const DrawList::Flat> flats)
    {
        for (auto first = flats.begin(); first != flats.end(); ++first) {
            if (first == flats.begin() || first->paint != (first - 1)->paint)
                _textures.Touch(first->paint);
        }
    }

    DrawList _list;
    Gl::FlatPass _flat;
    Gl::ToonPass _toon;
    Gl::TextureCache _textures;
    Gl::TextureTarget _backdrop;
    std::list<Gl::MultisampleTarget> _targets;
    std::optional<RenderTexture> _screen;
    std::optional<RenderTexture> _backdropPicture;
    KeptFlats _kept;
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

const DrawCounts& FrameRenderer::GetCounts() const
{
    return _passes->counts;
}

Bitmap FrameRenderer::ReadScreen() const
{
    Bitmap bitmap(Device::Get().GetScreenSize());
    glReadPixels(0, 0, bitmap.GetSize().x, bitmap.GetSize().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.GetPixels().data());
    return bitmap;
}

} // namespace Engine
