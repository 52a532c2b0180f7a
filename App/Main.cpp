#include "App/Game.h"
#include "App/Settings.h"
#include "Engine/Media/SoundCard.h"
#include "Engine/Platform/Window.h"
#include "Services/Ads/LocalAdNetwork.h"

#include <random>

namespace {

void Play(App::Settings& settings)
{
    if (settings.runtime.dataFolder.empty())
        settings.runtime.dataFolder = Engine::FindDataFolder(App::Title);
    // Everything that the game writes, its drawing included, stays in its data folder.
    Engine::KeepShaderCacheIn(settings.runtime.dataFolder);
    Engine::Window window(App::Title, settings.size);
    settings.runtime.seed = std::random_device{}();

    // Until a publisher's network is behind it, the game shows its own advertisements.
    Services::Providers::UseAds([] { return std::make_unique<Services::LocalAdNetwork>(); });

    const std::unique_ptr<Engine::AudioOutput> sound = Engine::OpenSoundCard();
    App::Game game(settings.runtime);
    App::UseAdSettings();
    window.Run(game);
}

} // namespace

int main(int argc, char** argv)
{
    return App::RunProgram(argc, argv, "Aim in slow motion, throw the kunai, and teleport to it.", {}, Play);
}
