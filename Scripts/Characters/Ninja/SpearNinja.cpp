/*
 * Registers the spear ninja as a KunaiNinja and adds no fields or checks.
 */
#include "Scripts/Characters/Ninja/SpearNinja.h"

#include "Engine/Loading/Schema.h"

using namespace Engine;

namespace Characters::Ninja {

void SpearNinja::Describe(Schema<SpearNinja>& schema)
{
    schema.Extends<KunaiNinja>();
}

} // namespace Characters::Ninja
