/*
 * Moves a block at constant speed round a list of waypoints. OnStart takes the first as target,
 * and Move, run every frame, either steps towards the target or, once there, picks the next.
 * OnStart needs a list that is not empty, which CheckPositions looks at after loading.
 */
#include "Scripts/Blocks/MovableBlock.h"

#include "Engine/Core/Clock.h"

using namespace Engine;

namespace Blocks {

void MovableBlock::Describe(Schema<MovableBlock>& schema)
{
    schema.Field("positions", &MovableBlock::positions);
    schema.Field("speed", &MovableBlock::speed).Positive();
    schema.AfterLoad(&MovableBlock::CheckPositions);
}

void MovableBlock::OnStart()
{
    _nextPos = positions.front();
}

void MovableBlock::Move()
{
    constexpr float Arrived = 1e-10f; ///< Squared distance.

    if (!_nextPos)
        return;
    const Vec3 here = GetObject().GetPosition();
    const Vec3 there = _nextPos->GetPosition();
    const Vec3 way = there - here;
    if (glm::dot(way, way) < Arrived) {
        _nextPosIndex = (_nextPosIndex + 1) % int(positions.size());
        _nextPos = positions[_nextPosIndex];
        return;
    }
    const float step = speed * DeltaTime();
    // A step that would overshoot lands exactly on the waypoint: with 0.05 to go and a step of
    // 0.1, the block is put at the target.
    GetObject().SetPosition(glm::length(way) <= step ? there : here + Normalized(way) * step);
}

void MovableBlock::CheckPositions() const
{
    ExpectContent(!positions.empty(), "at least one waypoint in \"positions\"");
}

} // namespace Blocks
