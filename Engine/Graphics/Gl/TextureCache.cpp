#include "Engine/Graphics/Gl/TextureCache.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif
#include <utility>

namespace Engine::Gl {
namespace {

Bitmap Rasterise(const Paint& paint)
{
    if (paint.source)
        return paint.source->Rasterise(paint.density);
    Bitmap white({1, 1});
    white.At(0, 0) = glm::u8vec4{255};
    return white;
}

template <typename Result>
bool IsReady(const std::future<Result>& drawing)
{
    return drawing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Of a large picture drawn on the other thread, sent into its texture in each frame: the whole of a map's backdrop
/// layer in one frame takes several milliseconds in software, while a screen shows over it.
constexpr std::size_t SentPerFrame = std::size_t{2} << 20;

} // namespace

namespace {

constexpr int Strips = 16;
constexpr int SmallestSide = 256;
/// Fewer clear rows between two that show are drawn over rather than split around: each piece is a quad more.
constexpr int LeastGap = 16;

/// Runs of rows, each from `first` up to but not including `second`.
using Runs = std::vector<std::pair<int, int>>;

/// Calls `look` with the columns of each strip, from `left` up to `right`, and a reader of a row of its texels with
/// one more on each side, which its edge pixels sample too. Each run of rows that it gives for the strip is added,
/// joined to one of the strip before that reaches as high and as low.
template <typename Look>
std::vector<Rect> FindStrips(const Bitmap& bitmap, Look look)
{
    const PixelSize size = bitmap.GetSize();
    const std::span<const glm::u8vec4> pixels = bitmap.GetPixels();
    const int width = (size.x + Strips - 1) / Strips;
    std::vector<Rect> strips;
    std::size_t before = 0; ///< The first of the strip before.
    for (int left = 0; left < size.x; left += width) {
        const int right = std::min(size.x, left + width);
        const int from = std::max(0, left - 1);
        const int to = std::min(size.x, right + 1);
        const Runs rows = look([&](int y) {
            return pixels.subspan(std::size_t(y) * std::size_t(size.x) + std::size_t(from), std::size_t(to - from));
        });
        // Those of the strip before end where this one begins.
        const std::size_t first = strips.size();
        const float leftShare = float(left) / float(size.x);
        const float rightShare = float(right) / float(size.x);
        for (const auto& [low, high] : rows) {
            const Vec2 min{leftShare, float(low) / float(size.y)};
            const Vec2 max{rightShare, float(high) / float(size.y)};
            const auto joins = [&](const Rect& other) {
                return other.max.x == leftShare && other.min.y == min.y && other.max.y == max.y;
            };
            const auto end = strips.begin() + std::ptrdiff_t(first);
            const auto joined = std::find_if(strips.begin() + std::ptrdiff_t(before), end, joins);
            if (joined != end)
                joined->max.x = rightShare;
            else
                strips.push_back({min, max});
        }
        // Those that reach this strip's right side, last, are the ones that the next may join.
        const auto reaching = std::partition(strips.begin() + std::ptrdiff_t(before), strips.end(),
                                             [&](const Rect& strip) { return strip.max.x != rightShare; });
        before = std::size_t(reaching - strips.begin());
    }
    return strips;
}

} // namespace

std::vector<Rect> FindCover(const Bitmap& bitmap)
{
    const PixelSize size = bitmap.GetSize();
    if (size.x < SmallestSide || size.y < SmallestSide)
        return {{Vec2{0}, Vec2{1}}};
    return FindStrips(bitmap, [&](const auto& row) {
        const auto shows = [&](int y) {
            return std::ranges::any_of(row(y), [](const glm::u8vec4& pixel) { return pixel.a != 0; });
        };
        // A clear picture above and below the rows that show, with a row more either side that a smooth sampling
        // of their edge reaches.
        Runs runs;
        for (int y = 0; y < size.y; ++y) {
            if (!shows(y))
                continue;
            const int low = std::max(0, y - 1);
            while (y < size.y && shows(y))
                ++y;
            const int high = std::min(size.y, y + 1);
            if (!runs.empty() && low - runs.back().second < LeastGap)
                runs.back().second = high;
            else
                runs.emplace_back(low, high);
        }
        return runs;
    });
}

std::vector<Rect> FindSolid(const Bitmap& bitmap)
{
    const PixelSize size = bitmap.GetSize();
    if (size.x < SmallestSide || size.y < SmallestSide)
        return {};
    return FindStrips(bitmap, [&](const auto& row) {
        const auto opaque = [&](int y) {
            return std::ranges::all_of(row(y), [](const glm::u8vec4& pixel) { return pixel.a == 255; });
        };
        int best = 0;
        int bestLow = 0;
        for (int low = 0; low < size.y;) {
            int high = low;
            while (high < size.y && opaque(high))
                ++high;
            if (high - low > best)
                std::tie(best, bestLow) = std::pair{high - low, low};
            low = high + 1;
        }
        // Less the first and last rows of the run: they are opaque, but not what they blend with.
        if (best <= 2)
            return Runs{};
        return Runs{{bestLow + 1, bestLow + best - 1}};
    });
}

std::span<const Rect> TextureCache::GetSolid(const Paint& paint)
{
    const Entry* entry = Find(paint);
    return entry && !entry->waiting && !entry->drawing.valid() ? std::span<const Rect>(entry->solid)
                                                               : std::span<const Rect>();
}

std::span<const Rect> TextureCache::GetCover(const Paint& paint)
{
    const Entry* entry = Find(paint);
    return entry && !IsPending(*entry) ? std::span<const Rect>(entry->cover) : std::span<const Rect>();
}

bool TextureCache::IsOpaque(const Paint& paint)
{
    const Entry* entry = Find(paint);
    return entry && !IsPending(*entry) && entry->opaque;
}

GLuint TextureCache::Get(const Paint& paint)
{
    Entry* entry = Find(paint);
    if (!entry) {
        Drawing drawing = Measure(Rasterise(paint));
        entry = &Add(paint);
        Upload(*entry, std::move(drawing));
    } else if (entry->waiting || entry->drawing.valid()) {
        // A small picture would otherwise wait for every large one ahead of it.
        const bool drawnHere = bool(std::exchange(entry->waiting, nullptr)) || !entry->begun->exchange(true);
        try {
            Upload(*entry, drawnHere ? Measure(Rasterise(paint)) : entry->drawing.get());
            entry->drawing = {};
        } catch (...) {
            // As a picture drawn here would, it fails again when it is next asked for.
            _entries.remove_if([entry](const Entry& each) { return &each == entry; });
            throw;
        }
    } else if (entry->sending) {
        Send(*entry, entry->sending->GetSize().y);
    } else {
        glBindTexture(GL_TEXTURE_2D, entry->texture);
    }
    Use(*entry);
    return entry->texture;
}

GLuint TextureCache::GetTarget(const Paint& paint, PixelSize size)
{
    if (Find(paint))
        return Get(paint);
    // A clear picture drawn, scanned and sent here would cost the first frame that shows it as much as a picture of
    // its size.
    Entry& entry = Add(paint);
    entry.bytes = std::size_t(size.x) * std::size_t(size.y) * sizeof(glm::u8vec4);
    _bytes += entry.bytes;
    Allocate(entry, size);
    return entry.texture;
}

GLuint TextureCache::GetWhenReady(const Paint& paint, bool inBands)
{
    Entry* entry = Find(paint);
    if (!entry) {
        std::function<Bitmap()> rasteriser = paint.source ? paint.source->MakeRasteriser(paint.density) : nullptr;
        if (!paint.source || !rasteriser)
            return Get(paint);
        Entry& added = Add(paint);
        // A large one begins with the next frame, once the large ones that this frame no longer draws, such as
        // the backdrop of a map left behind, are let go.
        added.expected = paint.source->CountBytes(paint.density);
        if (added.expected < Large)
            BeginDrawing(added, std::move(rasteriser));
        else
            added.waiting = std::move(rasteriser);
        return 0;
    }
    if (entry->waiting || (entry->drawing.valid() && !IsReady(entry->drawing))) {
        Use(*entry);
        return 0;
    }
    if (entry->drawing.valid()) {
        BeginSending(*entry, entry->drawing.get());
        entry->drawing = {};
    }
    if (entry->sending && !inBands)
        return Get(paint);
    if (entry->sending && _sentInFrame < SentPerFrame) {
        const Bitmap& bitmap = *entry->sending;
        const std::size_t row = bitmap.GetPixels().size_bytes() / std::size_t(bitmap.GetSize().y);
        const std::size_t rows = std::max<std::size_t>(1, (SentPerFrame - _sentInFrame) / row);
        _sentInFrame += row * std::size_t(Send(*entry, int(rows)));
    }
    if (entry->sending) {
        Use(*entry);
        return 0;
    }
    return Get(paint);
}

void TextureCache::SetCover(const Paint& paint, std::span<const Rect> cover)
{
    if (Entry* entry = Find(paint))
        entry->cover.assign(cover.begin(), cover.end());
}

void TextureCache::Touch(const Paint& paint)
{
    if (Entry* entry = Find(paint))
        Use(*entry);
}

void TextureCache::Sweep()
{
    ++_frame;
    _sentInFrame = 0;
    constexpr std::uint64_t SpareFrames = 120;
    if (_frame - _spareSince > SpareFrames)
        _spare.reset();
    // A drawing for a source that is gone, or that the last frame did not ask for, is let go unseen.
    _entries.remove_if([this](const Entry& entry) {
        if (!entry.identity.IsExpired() && !(IsPending(entry) && _frame - entry.lastUsed > 1))
            return false;
        if (entry.begun)
            *entry.begun = true;
        _bytes -= entry.bytes;
        return true;
    });
    KeepToBudget();
    BeginNextLarge();
}

void TextureCache::BeginDrawing(Entry& entry, std::function<Bitmap()> rasteriser)
{
    entry.begun = std::make_shared<std::atomic<bool>>(false);
    entry.drawing = _drawer.Draw(std::move(rasteriser), entry.begun);
}

void TextureCache::BeginNextLarge()
{
    if (std::ranges::any_of(_entries, IsLargeUnderWay))
        return;
    Entry* next = nullptr;
    for (Entry& entry : _entries) {
        if (entry.waiting && (!next || entry.expected > next->expected))
            next = &entry;
    }
    if (next)
        BeginDrawing(*next, std::exchange(next->waiting, nullptr));
}

void TextureCache::Clear()
{
    _spare.reset();
    _entries.clear();
    _bytes = 0;
}

void TextureCache::KeepToBudget()
{
    // The largest first, such as the backdrop of a map left behind, as soon as they are out of sight. The many small
    // pictures of the screens and effects come and go all the time, and are cheap to keep: they wait much longer.
    constexpr std::uint64_t SmallKeptFrames = 600;
    const auto isStale = [this](const Entry& entry) {
        const std::uint64_t unused = _frame - entry.lastUsed;
        return !IsPending(entry) && unused > (entry.bytes >= Large ? 1 : SmallKeptFrames);
    };
    // A large one out of sight goes even within the budget: it is a map's backdrop, and the next map's comes just
    // as it goes, drawn on another thread, to lie beside it for a moment.
    _entries.remove_if([&](Entry& entry) {
        const bool goes = entry.bytes >= Large && isStale(entry);
        if (goes)
            KeepSpare(entry);
        _bytes -= goes ? entry.bytes : 0;
        return goes;
    });
    while (_bytes > Budget) {
        auto largest = _entries.end();
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            if (isStale(*entry) && (largest == _entries.end() || entry->bytes > largest->bytes))
                largest = entry;
        }
        if (largest == _entries.end())
            return;
        _bytes -= largest->bytes;
        _entries.erase(largest);
    }
}

void TextureCache::KeepSpare(Entry& entry)
{
    if (_spare && _spareBytes >= entry.bytes)
        return;
    _spare.emplace();
    swap(*_spare, entry.texture);
    _spareSize = entry.size;
    _spareBytes = entry.bytes;
    _spareSince = _frame;
}

TextureCache::Drawer::Drawer() : _thread([this](const std::stop_token& stop) { Run(stop); }) {}

std::future<TextureCache::Drawing> TextureCache::Drawer::Draw(std::function<Bitmap()> rasteriser,
                                                              std::shared_ptr<std::atomic<bool>> begun)
{
    std::packaged_task<Drawing()> task([rasteriser = std::move(rasteriser), begun = std::move(begun)] {
        if (begun->exchange(true))
            return Drawing();
        return Measure(rasteriser());
    });
    std::future<Drawing> drawing = task.get_future();
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(task));
    }
    _woken.notify_one();
    return drawing;
}

void TextureCache::Drawer::Run(const std::stop_token& stop)
{
#ifdef __linux__
    // Mostly in time that the frames leave over: pictures are drawn here ahead of the frames that show them, and a
    // frame that cannot wait draws its own. On a phone's few processors the renderer's threads would otherwise share
    // theirs with this one, and a frame that draws the next map's backdrop here would come late. Low rather than
    // idle, so that a backdrop still comes in good time when other programs keep every processor busy.
    constexpr int Low = 10;
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), Low);
#endif
    for (;;) {
        std::packaged_task<Drawing()> task;
        {
            std::unique_lock lock(_mutex);
            if (!_woken.wait(lock, stop, [this] { return !_queue.empty(); }))
                return;
            task = std::move(_queue.front());
            _queue.pop_front();
        }
        task();
    }
}

TextureCache::Entry* TextureCache::Find(const Paint& paint)
{
    for (Entry& entry : _entries) {
        // A new source may have been given the address of one that is gone.
        if (entry.paint == paint && !entry.identity.IsExpired())
            return &entry;
    }
    return nullptr;
}

TextureCache::Entry& TextureCache::Add(const Paint& paint)
{
    Entry& entry = _entries.emplace_back();
    entry.paint = paint;
    entry.identity = paint.source ? paint.source->GetIdentity() : nullptr;
    Use(entry);
    return entry;
}

void TextureCache::Use(Entry& entry)
{
    entry.lastUsed = _frame;
}

void TextureCache::Upload(Entry& entry, Drawing drawing)
{
    const int rows = drawing.bitmap.GetSize().y;
    BeginSending(entry, std::move(drawing));
    if (entry.sending)
        Send(entry, rows);
}

TextureCache::Drawing TextureCache::Measure(Bitmap bitmap)
{
    Drawing drawing;
    drawing.cover = FindCover(bitmap);
    drawing.solid = FindSolid(bitmap);
    drawing.opaque = std::ranges::all_of(bitmap.GetPixels(), [](const glm::u8vec4& pixel) { return pixel.a == 255; });
    drawing.bitmap = std::move(bitmap);
    return drawing;
}

void TextureCache::BeginSending(Entry& entry, Drawing drawing)
{
    Bitmap& bitmap = drawing.bitmap;
    entry.bytes = bitmap.GetPixels().size_bytes();
    entry.cover = std::move(drawing.cover);
    entry.solid = std::move(drawing.solid);
    entry.opaque = drawing.opaque;
    _bytes += entry.bytes;
    Allocate(entry, bitmap.GetSize());
    entry.rowsSent = 0;
    if (!bitmap.GetPixels().empty())
        entry.sending = std::move(bitmap);
}

void TextureCache::Allocate(Entry& entry, PixelSize size)
{
    entry.size = size;
    const bool roomKept = _spare && _spareSize == size;
    if (roomKept)
        swap(entry.texture, *_spare);
    if (roomKept || entry.bytes >= Large)
        _spare.reset();
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    if (!roomKept)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, entry.paint.repeats.x ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, entry.paint.repeats.y ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

int TextureCache::Send(Entry& entry, int rows)
{
    const Bitmap& bitmap = *entry.sending;
    const PixelSize size = bitmap.GetSize();
    const int count = std::min(rows, size.y - entry.rowsSent);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, entry.rowsSent, size.x, count, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.GetPixels().data() + std::ptrdiff_t(entry.rowsSent) * size.x);
    entry.rowsSent += count;
    if (entry.rowsSent == size.y) {
        entry.sending.reset();
        BeginNextLarge();
    }
    return count;
}

} // namespace Engine::Gl
