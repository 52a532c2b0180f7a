#pragma once

#include "Engine/Graphics/StripRenderer.h"
#include "Scripts/Weapons/EnemyWeapons/ExplosionMissile.h"

namespace Weapons::EnemyWeapons {

/// The bomb that an enemy lobs, tumbling, with its fuse trailing sparks.
class Bomb final : public ExplosionMissile {
public:
    static void Describe(Engine::Schema<Bomb>& schema);

    void Prepare() override;
    void Drop() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Object> model;
    Engine::Ref<Engine::TrailRenderer> trailRenderer;
    Engine::Quat _modelLocalRotation = Engine::NoRotation;
};

} // namespace Weapons::EnemyWeapons
