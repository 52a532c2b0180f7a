#pragma once

#include "Engine/Core/MainThread.h"

#include <functional>
#include <memory>

namespace Services {

/// Hands a provider's calls, from whatever thread makes them, to the game's main thread in the order made.
/// Calls still on their way when the inbox goes are dropped, so that none reaches a manager that is gone.
class Inbox {
public:
    Inbox() = default;
    Inbox(const Inbox&) = delete;
    Inbox& operator=(const Inbox&) = delete;

    /// May be called from any thread while the game runs. The call runs at the start of a later frame.
    void Post(std::function<void()> call) const
    {
        Engine::MainThread::Get().Post([open = std::weak_ptr(_open), call = std::move(call)] {
            if (open.lock())
                call();
        });
    }

private:
    std::shared_ptr<bool> _open = std::make_shared<bool>(true);
};

} // namespace Services
