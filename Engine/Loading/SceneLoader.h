#pragma once

#include "Engine/Core/Subsystem.h"

#include <optional>
#include <string>
#include <thread>

namespace Engine {

/// Changes the scene. The scene "Main" is the template "Scenes/Main".
class SceneLoader : public Subsystem<SceneLoader> {
public:
    /// Replaces the current scene within the call. Not for use from inside a frame.
    void LoadNow(const std::string& scene);

    /// Starts to read content on another thread. The scene does not change until `AllowActivation`.
    void LoadInBackground(std::string scene);
    /// The scene changes at the start of the next frame. That frame waits for the other thread if it must, so that a
    /// run does not depend on the speed of the disk.
    void AllowActivation() { _activationAllowed = true; }
    bool IsDone() const { return !_pending; }

    void Update();

private:
    std::optional<std::string> _pending;
    bool _activationAllowed = false;
    std::jthread _reader;
};

} // namespace Engine
