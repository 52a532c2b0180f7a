#pragma once

#include "Engine/Graphics/DrawCounts.h"
#include "Engine/Graphics/Gl/TextureCache.h"

namespace Engine::Gl {

/// What is left of `whole` outside all of `holes`, as rectangles apart from each other, into `pieces`; `room` is
/// worked in. Both keep their room from call to call, so that a frame asks for no memory.
void CutAway(const Rect& whole, std::span<const Rect> holes, std::vector<Rect>& pieces, std::vector<Rect>& room);

/// Paints flat quads, with one call for each run of the same paint.
class FlatPass {
public:
    /// Whether a picture seen for the first time holds up the frame, or is left out until it is ready.
    enum class Pictures { Wait, Ready };

    FlatPass();

    /// Without `blends` each quad covers what is behind it, as an opaque one would. Nothing is drawn within `hidden`,
    /// in the view, where something drawn later covers all. False when a picture was left out, not yet ready.
    bool Draw(std::span<const DrawList::Flat> flats, const Rect& view, TextureCache& textures, DrawCounts& counts,
              bool blends = true, Pictures pictures = Pictures::Wait, std::span<const Rect> hidden = {});
    /// Adds to `into` where the flats, drawn, cover wholly what lies under them, in the view: the solid parts of the
    /// pictures that are ready, and plain colours, that are drawn at full strength.
    static void FindSolid(std::span<const DrawList::Flat> flats, TextureCache& textures, std::vector<Rect>& into);

    /// All of them with one texture of our own, blended unless they are laid over nothing.
    void DrawWith(GLuint texture, std::span<const DrawList::Flat> flats, const Rect& view, DrawCounts& counts,
                  bool blends = true);

    /// Draws not a pixel with `texture`, or with a plain colour where it is 0, into what is bound, blended and, where
    /// it `mayCover` as an opaque picture or a colour may, not: a renderer may make a program for each new state the
    /// first time it is drawn with, as the software one does at the cost of a long frame, and a picture that is about
    /// to show has it made now. Once for each.
    void Ready(GLuint texture, bool mayCover);
    /// The same for `DrawWith`, both blended and not.
    void ReadyWith(GLuint texture);

private:
    /// Fills the buffer with their corners, and readies the program.
    void Prepare(std::span<const DrawList::Flat> flats, const Rect& view);
    /// Fills the buffer with what is gathered, and readies the program.
    void Send(const Rect& view);
    /// The corners of the parts of `quad` that show its picture, or of all of it.
    void AddCorners(const DrawList::Quad& quad, std::span<const Rect> cover);
    /// The corners of the parts, given in shares of the way along its first side and up its last, or as parts of its
    /// picture `fromCover`.
    void AddShares(const DrawList::Quad& quad, std::span<const Rect> shares, bool fromCover);
    /// Which parts of each flat are left to show by the solid parts of those painted over it.
    void FindHidden(std::span<const DrawList::Flat> flats, TextureCache& textures, std::span<const Rect> hidden);

    /// Of the same texture, in the buffer.
    struct Run {
        GLuint texture;
        std::size_t first;
        std::size_t count;
        bool blends;
        bool plain; ///< A plain colour, with no picture.
    };

    Program _program;
    Program _plain;
    VertexArray _layout;
    Buffer _buffer;
    std::vector<DrawList::Vertex> _vertices;
    std::vector<Run> _runs;
    std::vector<GLuint> _readied; ///< Textures that `Ready` has drawn with, 0 for a plain colour.

    /// Of a flat that is partly hidden, the parts of it that show, in `_shown`.
    struct Shown {
        std::size_t first = 0;
        std::size_t count = 0;
        bool cut = false; ///< Else it shows as its cover has it.
    };
    std::vector<Shown> _shownOf;
    std::vector<Rect> _shown;  ///< Shares of each quad.
    std::vector<Rect> _hiding; ///< In the view, where what is painted later hides what is behind it.
    std::vector<Rect> _pieces; ///< Scratch, while the hidden parts are taken out.
};

} // namespace Engine::Gl
