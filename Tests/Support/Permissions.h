#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>

namespace Testing {

/// Runs `act` in a process of its own that is held to the permissions of files and folders as a player is, even when
/// the tests run as root. Gives what `act` gave.
inline bool HeldToPermissions(const std::function<bool()>& act)
{
    // Or what the test printed so far is printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // These two are what let root read, write and enter anything.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
        if (syscall(SYS_capget, &header, rights.data()) != 0)
            _exit(2);
        for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            rights[std::size_t(right / 32)].effective &= ~(1u << (right % 32));
        if (syscall(SYS_capset, &header, rights.data()) != 0)
            _exit(2);
        _exit(act() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace Testing
