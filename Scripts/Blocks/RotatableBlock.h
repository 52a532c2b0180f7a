#pragma once

#include "Engine/Loading/Schema.h"

namespace Blocks {

/// A block that turns for ever in the plane of play, carrying whatever is placed on it as its child.
class RotatableBlock final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RotatableBlock>& schema);

    float speed = 10; ///< Degrees a second of game time, anticlockwise.

private:
    void OnUpdate() override;
};

} // namespace Blocks
