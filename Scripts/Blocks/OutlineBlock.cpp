/*
 * Shows a black outline of width 1 when the block starts, on the Outline that OnCreate cached and
 * CheckOutline expects to be there.
 */
#include "Scripts/Blocks/OutlineBlock.h"

#include "Engine/Loading/Schema.h"

using namespace Engine;

namespace Blocks {

void OutlineBlock::Describe(Schema<OutlineBlock>& schema)
{
    schema.AfterLoad(&OutlineBlock::CheckOutline);
}

void OutlineBlock::OnStart()
{
    constexpr float Width = 1;
    _outline->Show(Black, Width);
}

void OutlineBlock::CheckOutline() const
{
    ExpectContent(GetObject().GetComponent<Outline>() != nullptr, "an Outline beside the block");
}

} // namespace Blocks
