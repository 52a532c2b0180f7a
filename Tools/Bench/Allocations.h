#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Bench {

/// Counts what is taken from the heap through `operator new` while a window is open, and where from.
/// The program replaces the global allocation functions to do it.
class Allocations {
public:
    /// Where one allocation came from, innermost first.
    struct Site {
        std::string function; ///< The innermost of our own functions, as the debugging lines name it.
        std::string library;  ///< The shared library that asked, when it was not our code; empty otherwise.
        int count = 0;
    };

    /// Counting starts, and remembering call stacks when asked. Only one window is open at a time; one that is not
    /// `fresh` adds its stacks to the last.
    static void Open(bool fresh = true, bool remember = true);
    /// Gives how many allocations there were since `Open`.
    static std::size_t Close();
    /// The allocations of the last windows, by where they came from, the most frequent first.
    static std::vector<Site> FindSites();
};

} // namespace Bench
