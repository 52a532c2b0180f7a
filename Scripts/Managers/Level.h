#pragma once

#include "Engine/Graphics/FollowCamera.h"
#include "Scripts/Managers/DynamicObjects.h"

namespace Managers {

/// The root of a level.
class Level : public Engine::Component {
public:
    static void Describe(Engine::Schema<Level>& schema);

    /// A tutorial level starts its attempt with this, and enables aiming itself.
    virtual void Play() {}

    bool bossLevel = false;                     ///< A boss is fought here: the HUD leaves out its strip of enemies.
    Engine::Ref<DynamicObjects> dynamicObjects; ///< Never played itself: each attempt plays a clone.
    Engine::Ref<Engine::Area> confider;         ///< What the cameras may show.
    bool tutorial = false;                      ///< Set by the tutorial levels alone.

protected:
    void OnCreate() override;

private:
    Engine::Area* FindConfider() const;
    void CheckParts() const;
};

} // namespace Managers
