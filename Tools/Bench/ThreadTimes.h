#pragma once

#include <string>
#include <vector>

namespace Bench {

/// The time that each thread of this program spends on a processor, so that a frame's work on the main thread can
/// be told apart from the renderer's threads', and a thread that waits from one that works.
class ThreadTimes {
public:
    struct Thread {
        std::string name;
        double milliseconds = 0;
    };

    /// Of the threads that run now; those started later are left out.
    ThreadTimes();

    /// What each thread has spent since the last call.
    std::vector<Thread> Take();

private:
    struct Clock {
        std::string name;
        std::string file; ///< The kernel's account of the thread.
        long long last = 0;
    };

    std::vector<Clock> _clocks;
};

} // namespace Bench
