#pragma once

#include "Engine/Physics/Collider.h"

namespace Blocks {

/// A bed of spikes. The hero dies on it whenever he falls in; an enemy, a boss too, only while the attempt goes on.
class SpikeTrap final : public Engine::Component {
private:
    void OnTriggerEnter(Engine::Collider& other) override;
};

} // namespace Blocks
