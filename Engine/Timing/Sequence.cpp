#include "Engine/Timing/Sequence.h"

#include <array>
#include <new>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t Granule = 64;   ///< Bytes. Frames are rounded up to a multiple of this.
constexpr std::size_t Largest = 4096; ///< Larger frames are rare, and go to the heap as they come.

struct Spare {
    Spare* next;
};

// Each thread keeps its own, though in practice all timed sequences live on the main thread.
thread_local std::array<Spare*, Largest / Granule> spares{};

std::size_t ClassOf(std::size_t size)
{
    return (size + Granule - 1) / Granule - 1;
}

} // namespace

void* Sequence::operator new(std::size_t size)
{
    if (size > Largest)
        return ::operator new(size);
    Spare*& first = spares[ClassOf(size)];
    if (!first)
        return ::operator new((ClassOf(size) + 1) * Granule);
    return std::exchange(first, first->next);
}

void Sequence::operator delete(void* frame, std::size_t size) noexcept
{
    if (size > Largest) {
        ::operator delete(frame);
        return;
    }
    Spare*& first = spares[ClassOf(size)];
    first = ::new (frame) Spare{first};
}

} // namespace Engine
