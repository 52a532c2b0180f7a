#pragma once

namespace Engine {

/// How a change is spread over its time. The back eases overshoot.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, InOutBack };

/// The share of the change that is done at `time`, which runs from 0 to 1.
float Evaluate(Ease ease, float time);

} // namespace Engine
