#pragma once

#include "Engine/Graphics/DrawList.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Which flats of a frame are already painted, in a picture kept from an earlier one: the leading run of them that
/// lies just as it did then, seen by the same view over the same background. With a still camera that is all the
/// backdrop but what moves, such as the shadows, and those few are painted over it anew. Filling it needs no GL.
class KeptFlats {
public:
    /// How many of `flats`, from the first, the kept picture shows; none when it must be painted anew, as when more of
    /// them have come to lie still than it shows.
    std::optional<std::size_t> FindKept(std::span<const DrawList::Flat> flats, const Rect& view,
                                        const Vec4& background) const;
    /// What to paint anew: the leading run that lies as it did in the last frame, which is likely to stay, or all of
    /// them while everything moves.
    std::span<const DrawList::Flat> ChooseToPaint(std::span<const DrawList::Flat> flats, const Rect& view,
                                                  const Vec4& background) const;
    /// Whether the frame's first flat lies as it did in the last frame. While none does, as under a moving camera, a
    /// picture painted now would be of no use to the next frame, and the frame is painted straight onto the screen.
    bool IsWorthKeeping(std::span<const DrawList::Flat> flats, const Rect& view, const Vec4& background) const;
    /// Once `painted` is all in the picture.
    void Keep(std::span<const DrawList::Flat> painted, const Rect& view, const Vec4& background);
    /// When the picture is lost, or holds less than it should.
    void Forget() { _painted.reset(); }
    /// The frame's flats, for the next frame to compare with.
    void Remember(std::span<const DrawList::Flat> flats, const Rect& view, const Vec4& background);

private:
    struct Scene {
        Rect view;
        Vec4 background{0};
        std::vector<DrawList::Flat> flats;
        std::vector<Ref<const Referable>> pictures; ///< Of each flat, so that one gone is not mistaken for another.

        void Set(std::span<const DrawList::Flat> given, const Rect& givenView, const Vec4& givenBackground);
        /// How many of `given`, from the first, lie as these do.
        std::size_t CountSame(std::span<const DrawList::Flat> given, const Rect& givenView,
                              const Vec4& givenBackground) const;
    };

    std::optional<Scene> _painted;
    std::optional<Scene> _last;
};

} // namespace Engine
