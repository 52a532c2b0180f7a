/*
 * Turns the current level id into a map index and shows the background at that place in the list.
 * Prepare works out the same index but only has the camera draw that background ahead, without
 * switching any object.
 */
#include "Scripts/Managers/BgManager.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Loading/Schema.h"
#include "Scripts/Utils/Util.h"

using namespace Engine;

namespace Managers {

void BgManager::Describe(Schema<BgManager>& schema)
{
    schema.Field("var_ResourceLevelId", &BgManager::var_ResourceLevelId).Required();
    schema.Field("bgObjects", &BgManager::bgObjects);
}

void BgManager::SetBackground()
{
    SetActiveByIndex(Utils::Util::GetMapIndex(var_ResourceLevelId.Get(), bgObjects.size()));
}

void BgManager::Prepare() const
{
    const int index = Utils::Util::GetMapIndex(var_ResourceLevelId.Get(), bgObjects.size());
    // Guards the access below: with an empty list, even index 0 is out of range.
    if (index < int(bgObjects.size()))
        Camera::DrawBackdropAhead(*bgObjects[std::size_t(index)]);
}

void BgManager::SetActiveByIndex(int index)
{
    // The position is compared before it grows, so index 1 of three gives off, on, off. An index
    // outside the list hides them all.
    for (int position = 0; const Ref<Object>& background : bgObjects)
        background->SetActive(position++ == index);
}

} // namespace Managers
