/*
 * Reads per-thread processor time from Linux's /proc. The constructor lists the threads and takes
 * a first reading of each; every Take reports the growth since the reading before and stores the
 * new one.
 */
#include "Tools/Bench/ThreadTimes.h"

#include <filesystem>
#include <fstream>

namespace Bench {
namespace {

/// Nanoseconds on a processor, the first figure of the thread's scheduler statistics.
long long ReadRunTime(const std::string& file)
{
    long long nanoseconds = 0;
    std::ifstream(file) >> nanoseconds;
    return nanoseconds;
}

} // namespace

ThreadTimes::ThreadTimes()
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        // Threads may share a name, so the thread id is appended to tell them apart.
        std::getline(std::ifstream(entry.path() / "comm"), name);
        const std::string file = (entry.path() / "schedstat").string();
        _clocks.push_back({name + "/" + entry.path().filename().string(), file, ReadRunTime(file)});
    }
}

std::vector<ThreadTimes::Thread> ThreadTimes::Take()
{
    std::vector<Thread> threads;
    for (Clock& clock : _clocks) {
        const long long now = ReadRunTime(clock.file);
        // Nanoseconds to milliseconds: 2,500,000 becomes 2.5.
        threads.push_back({clock.name, double(now - clock.last) / 1e6});
        clock.last = now;
    }
    return threads;
}

} // namespace Bench
