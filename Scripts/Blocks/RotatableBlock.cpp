/*
 * Turns a block about the forward axis, scaled by frame time so that its speed does not depend on
 * the frame rate.
 */
#include "Scripts/Blocks/RotatableBlock.h"

#include "Engine/Core/Clock.h"

using namespace Engine;

namespace Blocks {

void RotatableBlock::Describe(Schema<RotatableBlock>& schema)
{
    schema.Field("speed", &RotatableBlock::speed);
}

void RotatableBlock::OnUpdate()
{
    GetObject().Rotate(Forward, speed * DeltaTime());
}

} // namespace Blocks
