#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>

namespace Testing {

/// Runs `act` in a process of its own in which no file may grow past `bytes`, as on a disk that fills up at that
/// point: the write that reaches it puts down what fits, and the next one fails. Gives what `act` gave.
inline bool OnAFullDisk(std::uintmax_t bytes, const std::function<bool()>& act)
{
    // Or what the test printed so far is printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Otherwise the system stops the process rather than fail the write.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(act() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace Testing
