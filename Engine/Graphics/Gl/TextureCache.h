#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Gl/Objects.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine::Gl {

/// Where a picture shows anything, in shares of its width and height: strips side by side that hold every texel with
/// any alpha, and what a smooth sampling of them reaches, so that what lies outside them may be left undrawn. A small
/// picture is covered whole.
std::vector<Rect> FindCover(const Bitmap& bitmap);
/// Where a picture hides wholly what lies behind it, in the same shares: for each of the same strips, the longest run
/// of rows within which a smooth sampling reads only opaque texels. A small picture has none.
std::vector<Rect> FindSolid(const Bitmap& bitmap);

/// The texture for each paint in use, made when it is first asked for. Past a budget, the largest of those that were
/// not drawn lately are let go, to be made again if they are asked for again.
class TextureCache {
public:
    /// Enough for the screens and a level's own pictures. A map's backdrop alone can take as much at the size of a
    /// large phone: what was drawn in the last frame is always kept.
    static constexpr std::size_t Budget = std::size_t{32} << 20;
    /// Bytes from which a picture counts as large, as a map's backdrop layer does: such a picture goes as soon as it
    /// is out of sight, and only one of them is drawn or on its way into its texture at a time.
    static constexpr std::size_t Large = std::size_t{1} << 20;

    /// Binds it too. A texture asked for the first time is drawn here and now, and so is one still waiting for its turn
    /// on the other thread.
    GLuint Get(const Paint& paint);
    /// As `Get`, but a picture asked for the first time is drawn on another thread, and until it is ready the answer
    /// is 0 and nothing is bound. For what may come in a few frames late unseen, as a map's backdrop does under the
    /// screen that covers its loading. It is asked for again each frame until it comes: a drawing that a frame did
    /// not ask for is let go, as a map left before its backdrop came.
    /// With `inBands`, as for a picture that shows only later, a large one goes into its texture a share in each
    /// frame, and is not ready until all of it is in.
    /// A large one waits for its turn, from the next frame on and while another is drawn or on its way in, so that no
    /// two of their drawings are held at once, nor one beside a large texture that is about to go; of those waiting
    /// the largest goes first, and what is held at the end is the smaller ones' drawing alone.
    GLuint GetWhenReady(const Paint& paint, bool inBands = false);
    /// Of one that is ready; empty for one not made yet, which is then drawn whole.
    std::span<const Rect> GetCover(const Paint& paint);
    /// Whether every pixel of one that is ready is opaque, so that it hides wholly what lies under it.
    bool IsOpaque(const Paint& paint);
    /// Of one that is ready: where it hides what lies under it. Empty for one not made yet.
    std::span<const Rect> GetSolid(const Paint& paint);
    /// As `Get`, for a picture `size` large that a camera draws into: it is made with nothing in it, since the camera
    /// clears it before it draws.
    GLuint GetTarget(const Paint& paint, PixelSize size);
    /// For a picture that a camera draws into, where it shows anything in this frame.
    void SetCover(const Paint& paint, std::span<const Rect> cover);
    /// Counts it as drawn in this frame, for a picture whose painting is kept and laid again, so that the budget keeps
    /// it too.
    void Touch(const Paint& paint);
    /// Once a frame, before it is drawn: frees those whose source is gone, and those that the budget has no room for.
    void Sweep();
    void Clear();
    /// Of the pixels that it holds.
    std::size_t GetBytes() const { return _bytes; }
    /// Whether a picture asked for is still waiting, being drawn or on its way into its texture.
    bool IsAnyPending() const { return std::ranges::any_of(_entries, IsPending); }

private:
    /// A picture's pixels, and what is found of them where they are drawn: looking over a large picture's every
    /// pixel takes milliseconds, which the thread that drew it can spend, rather than the frame that sends it.
    struct Drawing {
        Bitmap bitmap{};
        std::vector<Rect> cover;
        std::vector<Rect> solid;
        bool opaque = false;
    };
    static Drawing Measure(Bitmap bitmap);

    struct Entry {
        Paint paint;
        Ref<const Referable> identity;
        Texture texture;
        std::function<Bitmap()> waiting; ///< A large one's drawing while it waits for its turn.
        std::future<Drawing> drawing;    ///< While it is drawn elsewhere.
        /// Set by whoever takes the drawing on: the other thread, a frame that cannot wait, or the sweep that lets
        /// it go.
        std::shared_ptr<std::atomic<bool>> begun;
        /// Its pixels on their way into the texture, a band of rows in each frame, while it is not yet whole.
        std::optional<Bitmap> sending;
        int rowsSent = 0;
        std::vector<Rect> cover;
        std::vector<Rect> solid;
        bool opaque = false;
        std::size_t bytes = 0;
        PixelSize size{0};          ///< Of its texture.
        std::size_t expected = 0;   ///< Bytes, before it is drawn.
        std::uint64_t lastUsed = 0; ///< The frame.
    };

    Entry* Find(const Paint& paint);
    Entry& Add(const Paint& paint);
    /// Makes its texture `size` large, with nothing in it yet, in the room a large one let go left where it fits.
    void Allocate(Entry& entry, PixelSize size);
    /// One thread that draws pictures in turn, so that no more than one large drawing is under way at a time.
    class Drawer {
    public:
        Drawer();
        /// What another has begun by the time its turn comes is not drawn here.
        std::future<Drawing> Draw(std::function<Bitmap()> rasteriser, std::shared_ptr<std::atomic<bool>> begun);

    private:
        void Run(const std::stop_token& stop);

        std::mutex _mutex;
        std::condition_variable_any _woken;
        std::deque<std::packaged_task<Drawing()>> _queue;
        std::jthread _thread; ///< Last, so that it stops before what it uses goes.
    };

    /// Whether it is still waiting, being drawn, or sent.
    static bool IsPending(const Entry& entry) { return entry.waiting || entry.drawing.valid() || entry.sending; }
    /// Whether it is a large one being drawn, or on its way into its texture.
    static bool IsLargeUnderWay(const Entry& entry)
    {
        return entry.expected >= Large && (entry.drawing.valid() || entry.sending);
    }
    /// Hands its drawing to the other thread.
    void BeginDrawing(Entry& entry, std::function<Bitmap()> rasteriser);
    /// The largest one waiting, once no other large one is under way.
    void BeginNextLarge();
    /// Binds it.
    void Upload(Entry& entry, Drawing drawing);
    /// Makes room for the bitmap in the texture, to be sent in bands. Binds it.
    void BeginSending(Entry& entry, Drawing drawing);
    /// At most `rows` more of it, and it is whole once the last are in. Binds it, and gives the rows sent.
    int Send(Entry& entry, int rows);
    void Use(Entry& entry);
    void KeepToBudget();
    /// Keeps the texture of a large one that goes, should it be the largest so far, for the next picture as large.
    void KeepSpare(Entry& entry);

    std::list<Entry> _entries;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
    std::size_t _sentInFrame = 0; ///< Bytes of the pictures sent in bands.
    /// Making room for a large texture takes milliseconds in software, as long as sending the whole picture. The
    /// next map's backdrop layers are as large as the last map's, which go just before they come: the largest keeps
    /// its room for them. It is let go when any other large one needs room, so that it is never held beside more than
    /// a new picture's own pixels, and after a while unused.
    std::optional<Texture> _spare;
    PixelSize _spareSize{0};
    std::size_t _spareBytes = 0;
    std::uint64_t _spareSince = 0; ///< The frame.
    Drawer _drawer;
};

} // namespace Engine::Gl
