#pragma once

#include <cassert>

namespace Engine {

/// A part of the engine of which one exists at a time. The `Runtime` owns it; anyone may reach it through `Get`.
template <class T>
class Subsystem {
public:
    static T& Get()
    {
        assert(Current && "No runtime is running");
        return *static_cast<T*>(Current);
    }

    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

protected:
    Subsystem()
    {
        assert(!Current && "Another runtime is running");
        Current = this;
    }
    ~Subsystem() { Current = nullptr; }

private:
    static inline Subsystem* Current = nullptr;
};

} // namespace Engine
