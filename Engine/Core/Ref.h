#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Base of everything a `Ref` can point at. Main thread only.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    /// Makes every `Ref` taken so far read as absent.
    void InvalidateRefs() { ++Slots[_index].generation; }

private:
    template <class T>
    friend class Ref;

    struct Slot {
        Referable* target = nullptr;
        std::uint32_t generation = 1;
    };

    [[noreturn]] static void ThrowAbsent(const std::type_info& type);

    static std::vector<Slot> Slots;
    static std::vector<std::uint32_t> FreeSlots;

    std::uint32_t _index;
};

/// A weak reference: it reads as absent once its target is gone, and throws if it is followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target)
    {
        if (target) {
            _index = static_cast<const Referable*>(target)->_index;
            _generation = Referable::Slots[_index].generation;
        }
    }
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.Get())
    {
    }

    T* Get() const { return *this ? static_cast<T*>(Referable::Slots[_index].target) : nullptr; }
    explicit operator bool() const { return _generation != 0 && Referable::Slots[_index].generation == _generation; }
    /// True when it had a target once, and has none now.
    bool IsExpired() const { return _generation != 0 && !*this; }

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!*this)
            Referable::ThrowAbsent(typeid(T));
        return *Get();
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

} // namespace Engine
