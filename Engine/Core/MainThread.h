#pragma once

#include "Engine/Core/Subsystem.h"

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// The way into the game from other threads.
class MainThread : public Subsystem<MainThread> {
public:
    /// May be called from any thread. Calls run at the start of the next frame, in the order posted.
    void Post(std::function<void()> call)
    {
        const std::scoped_lock lock(_mutex);
        _posted.push_back(std::move(call));
    }

    void RunPosted()
    {
        std::vector<std::function<void()>> calls;
        {
            const std::scoped_lock lock(_mutex);
            calls.swap(_posted);
        }
        for (const auto& call : calls)
            call();
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
};

} // namespace Engine
