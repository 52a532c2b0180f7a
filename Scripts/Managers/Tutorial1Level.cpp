/*
 * Registers the first tutorial, which adds no fields to the shared tutorial ones.
 */
#include "Scripts/Managers/Tutorial1Level.h"

#include "Engine/Loading/Schema.h"

namespace Managers {

void Tutorial1Level::Describe(Engine::Schema<Tutorial1Level>& schema)
{
    schema.Extends<TutorialLevel>();
}

} // namespace Managers
