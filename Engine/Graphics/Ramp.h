#pragma once

#include "Engine/Loading/Values.h"

#include <algorithm>

namespace Engine {

/// Values spread evenly from 0 to 1, with straight lines between them. Content gives a list, or one value.
template <class Value>
class Ramp {
public:
    Ramp() = default;
    explicit Ramp(const Value& constant) : _stops{constant} {}

    static Ramp FromContent(const Node& node, Object* scope)
    {
        Ramp ramp;
        ReadValue(node, ramp._stops, scope);
        if (ramp._stops.empty())
            node.Fail("at least one value");
        return ramp;
    }

    Value At(float share) const
    {
        const float place = std::clamp(share, 0.0f, 1.0f) * float(_stops.size() - 1);
        const auto index = std::size_t(place);
        const float beyond = place - float(index);
        return beyond > 0 ? _stops[index] * (1 - beyond) + _stops[index + 1] * beyond : _stops[index];
    }

private:
    std::vector<Value> _stops{Value{}};
};

using Curve = Ramp<float>;
using Gradient = Ramp<Color>;

} // namespace Engine
