#include "Engine/Graphics/FrameRenderer.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Gl/FlatPass.h"
#include "Engine/Graphics/Gl/ToonPass.h"
#include "Engine/Graphics/KeptFlats.h"
#include "Engine/Graphics/ModelPatches.h"
#include "Engine/Graphics/RenderTexture.h"
#include "Engine/Platform/Device.h"
#include "Engine/Ui/Canvas.h"

#include <algorithm>
#include <list>

namespace Engine {

class FrameRenderer::Passes {
public:
    void BeginFrame(PixelSize size)
    {
        counts = {};
        if (size != _size) {
            _size = size;
            _backdrop.emplace(size, true);
            _kept.Forget();
            _textures.Clear();
            _layers.clear();
        }
        _textures.Sweep();
    }

    void RenderOffscreen(const Camera& camera)
    {
        const PixelSize size = camera.GetPixelSize();
        const Paint picture{camera.target.Get()};
        const GLuint texture = _textures.GetTarget(picture, size);
        const Vec4 background = Premultiply(camera.background);
        _target.Begin(texture, size, background);
        camera.Draw(_list);
        // Over a clear picture with nothing under them, the models are laid as they are, and only where they are is
        // it drawn on the screen: the shop's hero fills a small part of his.
        const bool bare = background == Vec4{0} && _list.GetFlats().empty();
        DrawListed(_list, texture, size, bare);
        _cover.clear();
        for (const ModelPatches::Patch& patch : bare ? _patches.GetPatches() : std::span<const ModelPatches::Patch>()) {
            // With the texel round it that a smooth sampling reads from the pixels beside it.
            const Vec2 low = glm::max(Vec2{patch.pixels.min - 1} / Vec2{size}, Vec2{0});
            const Vec2 high = glm::min(Vec2{patch.pixels.max + 1} / Vec2{size}, Vec2{1});
            _cover.push_back({low, high});
        }
        if (_cover.empty())
            _cover.push_back({Vec2{0}, Vec2{1}});
        _textures.SetCover(picture, _cover);
    }

    /// Straight onto the window: every pixel of it is painted anew in each frame, by the world or by the screens
    /// where they cover it wholly. The cameras that draw into a picture come after the world and before the screens
    /// that show their pictures: laying models waits until all that went before is drawn, so that there a picture's
    /// models are set up while the world's last pictures are still being drawn, where before the world they would
    /// wait with nothing else to do.
    void RenderScreen()
    {
        Canvas::DrawAll(_screens);
        const Camera* camera = Camera::Main();
        if (camera) {
            camera->Draw(_list);
            MakeWantedReady(_list);
            FindCovered();
            DrawBackdrop(Premultiply(camera->background));
            DrawModels(_list, Window, _size, _covered);
            _flat.Draw(FindInFront(_list), _list.GetView(), _textures, counts, true, Gl::FlatPass::Pictures::Wait,
                       _coveredInView);
        } else {
            Gl::TextureTarget::BeginWindow(_size, Premultiply(Black));
        }
        for (const Camera* other : Camera::All()) {
            if (other->target)
                RenderOffscreen(*other);
        }
        Gl::TextureTarget::BindWindow(_size);
        MakeWantedReady(_screens);
        DrawListed(_screens, Window, _size);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }

    DrawCounts counts;
    std::size_t GetPictureBytes() const { return _textures.GetBytes(); }
    bool IsDrawingPictures() const { return _textures.IsAnyPending(); }

private:
    static constexpr GLuint Window = 0; ///< As the texture to draw into.

    /// Where models are drawn with several samples a pixel, and resolved: a strip as wide as the widest picture that
    /// lays its models through it, into which their patches are packed in turn. The samples of the whole screen would
    /// take 15 MB, and a camera's picture, such as the shop's, fits in the screen's strip.
    struct ModelLayer {
        explicit ModelLayer(PixelSize size) : samples(size), resolved(size, false) {}

        Gl::MultisampleTarget samples;
        Gl::Picture resolved;
    };

    /// A piece of a patch, no taller than the layer, and where it lies in the layer.
    struct Band {
        PixelRect shown;
        const ModelPatches::Patch* patch;
        PixelRect place;
    };

    ModelLayer& GetLayer(PixelSize size)
    {
        constexpr int StripHeight = 400;
        const PixelSize needed{size.x, std::min(size.y, StripHeight)};
        const auto found = std::ranges::find_if(_layers, [&](const ModelLayer& layer) {
            return glm::all(glm::greaterThanEqual(layer.samples.GetSize(), needed));
        });
        return found == _layers.end() ? _layers.emplace_back(needed) : *found;
    }

    void Bind(GLuint texture, PixelSize size) const
    {
        if (texture == Window)
            Gl::TextureTarget::BindWindow(size);
        else
            _target.Bind(texture, size);
    }

    static std::span<const DrawList::Flat> FindBehind(const DrawList& list)
    {
        const std::vector<DrawList::Flat>& flats = list.GetFlats();
        return {flats.begin(), std::ranges::lower_bound(flats, 0, {}, &DrawList::Flat::order)};
    }

    static std::span<const DrawList::Flat> FindInFront(const DrawList& list)
    {
        const std::vector<DrawList::Flat>& flats = list.GetFlats();
        return {std::ranges::lower_bound(flats, 0, {}, &DrawList::Flat::order), flats.end()};
    }

    /// Where the screens cover the world wholly, as the transfer's picture does while the next level is put in place,
    /// the world is not drawn: in pixels, a pixel in from the edges of what covers it, and in the world's view.
    void FindCovered()
    {
        _covered.clear();
        _coveredInView.clear();
        _solid.clear();
        Gl::FlatPass::FindSolid(_screens.GetFlats(), _textures, _solid);
        const Rect& screens = _screens.GetView();
        const Rect& view = _list.GetView();
        for (const Rect& solid : _solid) {
            // Within a pixel of the edge the world and the screen may round their edges apart.
            constexpr Vec2 Margin{1};
            const Rect covered{solid.min + Margin, solid.max - Margin};
            if (covered.min.x >= covered.max.x || covered.min.y >= covered.max.y)
                continue;
            const Rect shares{(covered.min - screens.min) / screens.GetSize(),
                              (covered.max - screens.min) / screens.GetSize()};
            _covered.push_back({shares.min * Vec2{_size}, shares.max * Vec2{_size}});
            _coveredInView.push_back({view.PointAt(shares.min), view.PointAt(shares.max)});
        }
    }

    /// What is about to show, such as a screen about to open, drawn on another thread meanwhile, and the programs that
    /// it will draw with made. A camera's picture is its own to draw, and would only be held empty.
    void MakeWantedReady(const DrawList& list)
    {
        for (const Paint& paint : list.GetWanted()) {
            if (dynamic_cast<const RenderTexture*>(paint.source)) {
                ReadyPictureTarget();
            } else if (const GLuint texture = _textures.GetWhenReady(paint, true)) {
                _flat.Ready(paint.source ? texture : 0, !paint.source || _textures.IsOpaque(paint));
            }
        }
    }

    /// Onto `into`, which is bound to draw on; `onNothing` where it is clear and the list has no flats.
    void DrawListed(const DrawList& list, GLuint into, PixelSize size, bool onNothing = false)
    {
        _flat.Draw(FindBehind(list), list.GetView(), _textures, counts);
        DrawModels(list, into, size, {}, onNothing);
        _flat.Draw(FindInFront(list), list.GetView(), _textures, counts);
    }

    /// Models want smooth edges, and the flat pictures do not: their own pixels are smooth already. In software each
    /// sample costs nearly as much as a pixel, so only the patches of the picture that hold models are drawn with
    /// several samples a pixel, each into the same place of a layer of their own, and then laid over `into` with
    /// their edges' coverage as alpha. That is the very colour that the samples would have made over the pictures.
    /// A patch wholly within `covered`, in pixels, is not drawn.
    void DrawModels(const DrawList& list, GLuint into, PixelSize size, std::span<const Rect> covered,
                    bool onNothing = false)
    {
        _patches.Find(list, size);
        if (_patches.GetPatches().empty())
            return;
        ModelLayer& layer = GetLayer(size);
        const PixelSize room = layer.samples.GetSize();
        _bands.clear();
        PixelSize cursor{0};
        int shelf = 0;
        for (const ModelPatches::Patch& patch : _patches.GetPatches()) {
            if (!covered.empty()) {
                Gl::CutAway({Vec2{patch.pixels.min}, Vec2{patch.pixels.max}}, covered, _pieces, _room);
                if (_pieces.empty())
                    continue;
            }
            for (int bottom = patch.pixels.min.y; bottom < patch.pixels.max.y; bottom += room.y) {
                const PixelRect shown{{patch.pixels.min.x, bottom},
                                      {patch.pixels.max.x, std::min(patch.pixels.max.y, bottom + room.y)}};
                const PixelSize extent = shown.max - shown.min;
                if (cursor.x + extent.x > room.x)
                    cursor = {0, cursor.y + std::exchange(shelf, 0)};
                if (cursor.y + extent.y > room.y) {
                    LayModels(list, layer, into, size, onNothing);
                    cursor = PixelSize{0};
                    shelf = 0;
                }
                _bands.push_back({shown, &patch, {cursor, cursor + extent}});
                cursor.x += extent.x;
                shelf = std::max(shelf, extent.y);
            }
        }
        LayModels(list, layer, into, size, onNothing);
    }

    /// Draws the bands' models into the layer, and lays them over `into`: where there is nothing under them, as they
    /// are, which is the same colour. The bands lie apart.
    void LayModels(const DrawList& list, const ModelLayer& layer, GLuint into, PixelSize size, bool onNothing)
    {
        if (_bands.empty())
            return;
        for (const Band& band : _bands) {
            layer.samples.BeginPatch(band.place, band.shown, size);
            _toon.Draw(list, _patches.GetMeshes(*band.patch), counts);
        }
        _covers.clear();
        const Rect& view = list.GetView();
        const Vec2 room{layer.samples.GetSize()};
        constexpr Vec4 White{1};
        for (const Band& band : _bands) {
            layer.samples.Resolve(band.place, layer.resolved.Get());
            const Rect place{view.PointAt(Vec2{band.shown.min} / Vec2{size}),
                             view.PointAt(Vec2{band.shown.max} / Vec2{size})};
            const Vec2 low = Vec2{band.place.min} / room;
            const Vec2 high = Vec2{band.place.max} / room;
            _covers.push_back({0,
                               0,
                               {},
                               {{{place.min, low, White},
                                 {{place.max.x, place.min.y}, {high.x, low.y}, White},
                                 {place.max, high, White},
                                 {{place.min.x, place.max.y}, {low.x, high.y}, White}}}});
        }
        Bind(into, size);
        _flat.DrawWith(layer.resolved.Get(), _covers, view, counts, !onNothing);
        _bands.clear();
    }

    /// The pictures behind the models, the backgrounds above all, are the dearest part of a frame, four layers over
    /// the whole screen. So their painting is kept for as long as they lie still, and what moves among them, such as
    /// the shadows, is painted over it.
    void DrawBackdrop(const Vec4& background)
    {
        const std::span<const DrawList::Flat> behind = FindBehind(_list);
        const Rect& view = _list.GetView();
        // A map's pictures are drawn on another thread the first time, as it loads under the screen that covers it.
        constexpr auto Pictures = Gl::FlatPass::Pictures::Ready;
        std::optional<std::size_t> kept = _kept.FindKept(behind, view, background);
        if (kept) {
            // While another backdrop is made ready, as under a win screen before the next map, the pictures of the
            // kept painting are let go: it is all that shows of them, and two backdrops would not fit beside each
            // other.
            if (!_list.WantsAnotherBackdrop())
                TouchPictures(behind.first(*kept));
        } else if (!_kept.IsWorthKeeping(behind, view, background)) {
            // The picture kept from before stays as it was, in case the view comes back to it.
            Gl::TextureTarget::BeginWindow(_size, background);
            _flat.Draw(behind, view, _textures, counts, true, Pictures, _coveredInView);
            _kept.Remember(behind, view, background);
            return;
        } else {
            const std::span<const DrawList::Flat> painted = _kept.ChooseToPaint(behind, view, background);
            _target.Begin(_backdrop->Get(), _size, background);
            if (_flat.Draw(painted, view, _textures, counts, true, Pictures))
                _kept.Keep(painted, view, background);
            else
                _kept.Forget();
            kept = painted.size();
        }
        _kept.Remember(behind, view, background);
        CopyUncovered();
        _flat.Draw(behind.subspan(*kept), view, _textures, counts, true, Pictures, _coveredInView);
    }

    /// The kept painting onto the window, but where the screens cover it.
    void CopyUncovered()
    {
        // A few pieces, as of the still screen's cover while it moves, are copied each; more, round the screens'
        // pictures, are copied whole.
        constexpr std::size_t MostPieces = 4;
        const PixelRect whole{PixelSize{0}, _size};
        Gl::CutAway({Vec2{whole.min}, Vec2{whole.max}}, _covered, _pieces, _room);
        if (_pieces.size() > MostPieces) {
            _target.CopyToWindow(_backdrop->Get(), _size, whole);
        } else {
            // In whole pixels.
            for (const Rect& piece : _pieces)
                _target.CopyToWindow(_backdrop->Get(), _size,
                                     {PixelSize{glm::floor(piece.min)}, PixelSize{glm::ceil(piece.max)}});
        }
        Gl::TextureTarget::BindWindow(_size);
    }

    /// A camera that draws into a picture lays its models over it as it does over the window, but into another kind
    /// of pixels, which wants programs of its own.
    void ReadyPictureTarget()
    {
        if (_pictureTargetReady)
            return;
        _pictureTargetReady = true;
        // As large as neither is: a renderer may tell a picture whose sides are powers of two from another.
        constexpr PixelSize Size{3};
        const Gl::Picture into(Size, false);
        const Gl::Picture models(Size, false);
        _target.Bind(into.Get(), Size);
        _flat.ReadyWith(models.Get());
        Gl::TextureTarget::BindWindow(_size);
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
    DrawList _screens;
    std::vector<Rect> _solid;         ///< Of the screens, in their view.
    std::vector<Rect> _covered;       ///< By the screens, in pixels.
    std::vector<Rect> _coveredInView; ///< The same, in the world's view.
    std::vector<Rect> _pieces;        ///< Of what they leave uncovered.
    std::vector<Rect> _room;
    Gl::FlatPass _flat;
    Gl::ToonPass _toon;
    Gl::TextureCache _textures;
    Gl::TextureTarget _target;
    std::list<ModelLayer> _layers;
    PixelSize _size{0};
    std::optional<Gl::Picture> _backdrop;
    KeptFlats _kept;
    ModelPatches _patches;
    std::vector<Band> _bands;
    std::vector<DrawList::Flat> _covers; ///< Of the bands, laying the models over the pictures.
    std::vector<Rect> _cover;            ///< Of a camera's picture, in shares of it.
    bool _pictureTargetReady = false;
};

FrameRenderer::FrameRenderer() : _passes(std::make_unique<Passes>()) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Render()
{
    _passes->BeginFrame(Device::Get().GetScreenSize());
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

std::size_t FrameRenderer::GetPictureBytes() const
{
    return _passes->GetPictureBytes();
}

bool FrameRenderer::IsDrawingPictures() const
{
    return _passes->IsDrawingPictures();
}

Bitmap FrameRenderer::ReadScreen() const
{
    Bitmap bitmap(Device::Get().GetScreenSize());
    glReadPixels(0, 0, bitmap.GetSize().x, bitmap.GetSize().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.GetPixels().data());
    return bitmap;
}

} // namespace Engine
