#pragma once

#include "Engine/Loading/Schema.h"

namespace Blocks {

/// A block that goes round its waypoints, in order and then from the first again, carrying whatever is placed on it
/// as its child. With one waypoint it goes there and stays.
class MovableBlock final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MovableBlock>& schema);

private:
    void OnStart() override;
    void OnUpdate() override { Move(); }
    void Move();
    void CheckPositions() const;

    std::vector<Engine::Ref<Engine::Object>> positions;
    float speed = 1; ///< Units a second of game time.

    int _nextPosIndex = 0;
    Engine::Ref<Engine::Object> _nextPos;
};

} // namespace Blocks
