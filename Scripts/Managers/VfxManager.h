#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/Managers/VfxData.h"

namespace Managers {

/// Plays effects from pools that are filled in advance, and the teleport flashes of the equipped skin.
class VfxManager final : public Engine::Component {
public:
    static inline Engine::Ref<VfxManager> Instance; ///< The last one made.

    static void Describe(Engine::Schema<VfxManager>& schema);

    /// Throws `ArgumentOutOfRange` for a type without a pool.
    void AddEffect(const Engine::Vec3& position, EffectType type);
    /// The equipped skin's flashes, where the hero arrives and where he leaves.
    void AddFlashAppearEffect(const Engine::Vec3& pos);
    void AddFlashDisappearEffect(const Engine::Vec3& pos);
    /// Stops every pooled effect.
    void Clear();

private:
    using Effect = Engine::Ref<Engine::ParticleSystem>;

    struct Pool {
        EffectType type;
        VfxData::Effect VfxData::*source;
        int initialSize;
        std::vector<Effect> instances{};
    };

    void OnCreate() override;
    void InitEffect(EffectType type, int slot);
    Effect AddInstance(Pool& pool);
    Pool& GetPoolByType(EffectType type);
    void InstantiateFlashEffects();
    Effect Instantiate(const VfxData::Effect& source) const;
    static void PlayAt(const Effect& effect, const Engine::Vec3& position);

    VfxData* vfxData = nullptr;
    Engine::IntReference game_CurrentSkinId;

    Effect _flashDisappearEffect;
    Effect _flashAppearEffect;
    int _currentSkinId = -1; ///< Whose flashes those are.
    std::array<Pool, 8> _pools{{
        {EffectType::Blood, &VfxData::bloodExplosion, 5},
        {EffectType::Bomb, &VfxData::bombExplosionEffect, 2},
        {EffectType::BigBomb, &VfxData::bigBombExplosionEffect, 2},
        {EffectType::SpikeBomb, &VfxData::spikeBombExplosionEffect, 2},
        {EffectType::WallCollision, &VfxData::wallCollisionEffect, 10},
        {EffectType::BulletCollision, &VfxData::bulletCollisionEffect, 4},
        {EffectType::BossFatManMissileExplosion, &VfxData::bossFatManMissileExplosion, 1},
        {EffectType::BossMafiaBazookaExplosion, &VfxData::bossMafiaBazookaExplosion, 1},
    }};
};

} // namespace Managers
