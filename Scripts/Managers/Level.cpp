#include "Scripts/Managers/Level.h"

#include "Engine/Loading/Schema.h"

using namespace Engine;

namespace Managers {

void Level::Describe(Schema<Level>& schema)
{
    schema.Field("bossLevel", &Level::bossLevel);
    schema.AfterLoad(&Level::CheckParts);
}

void Level::OnCreate()
{
    dynamicObjects = GetObject().GetComponentBelow<DynamicObjects>();
    confider = FindConfider();
}

Area* Level::FindConfider() const
{
    const Object* staticObjects = GetObject().FindChild("StaticObjects");
    return staticObjects ? staticObjects->GetComponent<Area>() : nullptr;
}

void Level::CheckParts() const
{
    // Who plays in it is checked with the level's own file at hand, for the lines (`CheckRoom`).
    ExpectContent(FindConfider() != nullptr, "a level with a child \"StaticObjects\" that has an Area");
    ExpectContent(GetObject().GetComponentBelow<DynamicObjects>(Search::IncludeInactive) != nullptr,
                  "a level with DynamicObjects");
}

} // namespace Managers
