/*
 * Changes the scene at once, or in two steps: a thread parses the content ahead, then `Update`
 * waits for it and makes the change.
 */
#include "Engine/Loading/SceneLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/Template.h"
#include "Engine/Scene/World.h"

namespace Engine {

void SceneLoader::LoadNow(const std::string& scene)
{
    World::Get().ReplaceScene(AssetLibrary::Get().Load<Template>("Scenes/" + scene).Instantiate());
    Log::Info("Entered scene \"{}\"", scene);
}

void SceneLoader::LoadInBackground(std::string scene)
{
    _pending = std::move(scene);
    _activationAllowed = false;
    // Assigning over a thread that still runs asks it to stop and joins it first.
    _reader =
        std::jthread([&files = AssetLibrary::Get().GetFiles()](const std::stop_token& stop) { files.ParseAll(stop); });
}

void SceneLoader::Update()
{
    if (!_pending || !_activationAllowed)
        return;
    _reader.join();
    // Emptied before loading, so a request made during the load is not lost.
    LoadNow(*std::exchange(_pending, std::nullopt));
}

} // namespace Engine
