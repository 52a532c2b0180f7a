#include "Scripts/Managers/Level.h"

#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/Hero.h"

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
    const auto* content = GetObject().GetComponentBelow<DynamicObjects>();
    ExpectContent(FindConfider() != nullptr, "a level with a child \"StaticObjects\" that has an Area");
    ExpectContent(content && content->GetObject().GetComponentBelow<Characters::Hero>(),
                  "a level with a hero among its DynamicObjects");
}

} // namespace Managers
