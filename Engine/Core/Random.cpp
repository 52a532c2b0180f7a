#include "Engine/Core/Random.h"

namespace Engine {

int RandomStream::Range(int least, int most)
{
    assert(least <= most);
    const auto count = std::uint64_t(std::int64_t(most) - least + 1);
    return int(least + std::int64_t((Next() * count) >> 32));
}

float RandomStream::Range(float least, float most)
{
    return least + (most - least) * float(Next() >> 8) / float(1 << 24);
}

// SplitMix64. The standard distributions would do, but they differ from one library to the next.
std::uint32_t RandomStream::Next()
{
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return std::uint32_t((bits ^ (bits >> 31)) >> 32);
}

} // namespace Engine
