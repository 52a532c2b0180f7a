#pragma once

#include "Engine/Core/Subsystem.h"

#include <cstdint>

namespace Engine {

/// A stream of random numbers that is the same for a seed on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    /// Both ends are included.
    int Range(int least, int most);
    float Range(float least, float most);

    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list)
    {
        return list[Range(0, int(list.size()) - 1)];
    }

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

/// The run's randomness.
class Random : public Subsystem<Random>, public RandomStream {
public:
    explicit Random(std::uint64_t seed) : RandomStream(seed), _cosmetic(~seed) {}

    /// For what is only seen or heard, so that a change of look or a sound setting cannot change how a run plays.
    static RandomStream& Cosmetic() { return Get()._cosmetic; }

private:
    RandomStream _cosmetic;
};

} // namespace Engine
