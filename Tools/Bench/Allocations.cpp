/*
 * Replaces the global allocation functions so that allocations made between Open and Close are
 * counted and, if asked, kept with their call stacks. Each replaced operator new passes through
 * Note, which works on shared atomics and a fixed table, so several threads can allocate at once.
 * FindSites later turns the stacks into names through dladdr and addr2line and merges those from
 * the same place, which keeps that slow work out of the counted window.
 */
#include "Tools/Bench/Allocations.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>

namespace Bench {
namespace {

constexpr int Depth = 24;
constexpr std::size_t MostRemembered = 4096;

struct Stack {
    std::array<void*, Depth> frames{};
    int depth = 0;
};

std::atomic<bool> counting = false;
std::atomic<std::size_t> counted = 0;
// Fixed in size, since the hook itself must not allocate.
std::array<Stack, MostRemembered> stacks;
// Goes on growing past the size of the table, so readers must clamp it.
std::atomic<std::size_t> remembered = 0;
std::atomic<bool> remembering = true;
// Set while the thread is in Note, so that an allocation made by backtrace itself is neither
// counted nor leads back into backtrace without end.
thread_local bool inHook = false;

void Note()
{
    if (!counting.load(std::memory_order_relaxed) || inHook)
        return;
    inHook = true;
    counted.fetch_add(1, std::memory_order_relaxed);
    if (remembering) {
        // fetch_add hands each caller a slot of its own, even across threads. Once the table is
        // full, allocations still count but their stacks are dropped.
        if (const std::size_t slot = remembered.fetch_add(1); slot < MostRemembered)
            stacks[slot].depth = backtrace(stacks[slot].frames.data(), Depth);
    }
    inHook = false;
}

void* Take(std::size_t size)
{
    Note();
    // malloc(0) may give null, which would look like a lack of memory here, so an empty request
    // takes one byte.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* TakeAligned(std::size_t size, std::align_val_t alignment)
{
    Note();
    const auto align = std::size_t(alignment);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc asks: 20 bytes at 16
    // become (20 + 15) / 16 * 16 = 32.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

/// What `addr2line` says of an address in the program: its function, with inlined ones innermost first.
std::vector<std::string> Describe(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0)
        return {};
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    // The return address is just after the call.
    const std::string command = fmt::format("addr2line -C -f -i -e '{}' {:#x}", info.dli_fname, offset - 1);
    std::vector<std::string> names;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> line{};
        for (int i = 0; std::fgets(line.data(), int(line.size()), pipe); ++i) {
            // Function names and places alternate.
            if (i % 2 == 0)
                names.emplace_back(line.data(), std::strcspn(line.data(), "\n"));
        }
        pclose(pipe);
    }
    return names;
}

bool IsPlumbing(const std::string& function)
{
    for (const char* prefix : {"std::", "__gnu_cxx::", "operator new", "Bench::", "void std::", "__", "??"}) {
        if (function.starts_with(prefix))
            return true;
    }
    return function.find("std::allocator") != std::string::npos || function.find("std::vector") != std::string::npos ||
           function.find("std::__") != std::string::npos;
}

/// Our own code is linked into the program; the libraries are shared.
Allocations::Site Attribute(const Stack& stack, const std::string& program)
{
    // The first two frames are the hook and `operator new`.
    for (int i = 2; i < stack.depth; ++i) {
        Dl_info info{};
        if (dladdr(stack.frames[std::size_t(i)], &info) == 0)
            continue;
        const std::string file = info.dli_fname ? info.dli_fname : "";
        if (file.find("libstdc++") != std::string::npos || file.find("libc.so") != std::string::npos)
            continue;
        // The nearest frame in another library ends the search, and its file name stands for the
        // site: /usr/lib/libfoo.so.1 gives libfoo.so.1.
        if (file != program)
            return {{}, file.substr(file.rfind('/') + 1), 1};
        for (const std::string& function : Describe(stack.frames[std::size_t(i)])) {
            if (!IsPlumbing(function))
                return {function, {}, 1};
        }
    }
    return {"(unknown)", {}, 1};
}

} // namespace

void Allocations::Open(bool fresh, bool remember)
{
    // The first backtrace loads the unwinder, which allocates.
    std::array<void*, 1> warmUp{};
    backtrace(warmUp.data(), 1);
    counted = 0;
    if (fresh)
        remembered = 0;
    remembering = remember;
    counting = true;
}

std::size_t Allocations::Close()
{
    counting = false;
    return counted;
}

// Call it after Close, or the strings and maps made here are counted too.
std::vector<Allocations::Site> Allocations::FindSites()
{
    Dl_info self{};
    // The path of the program as dladdr spells it, so that it compares equal to the path found for
    // its own frames.
    dladdr(reinterpret_cast<const void*>(&Allocations::FindSites), &self);
    const std::string program = self.dli_fname ? self.dli_fname : "";
    std::map<std::pair<std::string, std::string>, int> counts;
    for (std::size_t i = 0; i < std::min(remembered.load(), MostRemembered); ++i) {
        const Site site = Attribute(stacks[i], program);
        ++counts[{site.function, site.library}];
    }
    std::vector<Site> sites;
    sites.reserve(counts.size());
    for (const auto& [where, count] : counts)
        sites.push_back({where.first, where.second, count});
    std::ranges::sort(sites, std::greater{}, &Site::count);
    return sites;
}

} // namespace Bench

// Every allocation of the program passes through these.
void* operator new(std::size_t size)
{
    return Bench::Take(size);
}

void* operator new[](std::size_t size)
{
    return Bench::Take(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return Bench::TakeAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return Bench::TakeAligned(size, alignment);
}

// This form must answer a failure with null and not throw, so it does not go through Take.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    Bench::Note();
    return std::malloc(size ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    Bench::Note();
    return std::malloc(size ? size : 1);
}

// free takes memory from malloc and aligned_alloc alike, so the forms of delete below can ignore
// the size and alignment they are given.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
