/*
 * Names the kinds of effect and holds the particle template for each pooled one. VfxManager ties
 * the two together, as its pools pair a kind with a pointer to one of these members.
 */
#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Loading/Template.h"

/// The pooled effects. `None` has no pool: whoever can be set to it tests for it.
enum class EffectType {
    Blood,
    BigBomb,
    Bomb,
    SpikeBomb,
    WallCollision,
    BulletCollision,
    // Stands at 6 in the middle of the list, so the two boss effects are 7 and 8 and a kind's
    // number is no index into the eight pools. VfxManager searches by kind instead.
    None,
    BossFatManMissileExplosion,
    BossMafiaBazookaExplosion
};

namespace Managers {

/// The template of each pooled effect.
class VfxData final : public Engine::Asset {
public:
    using Effect = Engine::TemplateOf<Engine::ParticleSystem>;

    static void Describe(Engine::Schema<VfxData>& schema)
    {
        // Each template is required, since VfxManager fills every pool from them when it is
        // created.
        schema.Field("bloodExplosion", &VfxData::bloodExplosion).Required();
        schema.Field("wallCollisionEffect", &VfxData::wallCollisionEffect).Required();
        schema.Field("bulletCollisionEffect", &VfxData::bulletCollisionEffect).Required();
        schema.Field("bombExplosionEffect", &VfxData::bombExplosionEffect).Required();
        schema.Field("spikeBombExplosionEffect", &VfxData::spikeBombExplosionEffect).Required();
        schema.Field("bigBombExplosionEffect", &VfxData::bigBombExplosionEffect).Required();
        schema.Field("bossFatManMissileExplosion", &VfxData::bossFatManMissileExplosion).Required();
        schema.Field("bossMafiaBazookaExplosion", &VfxData::bossMafiaBazookaExplosion).Required();
    }

    Effect bloodExplosion;
    Effect wallCollisionEffect;
    Effect bulletCollisionEffect;
    Effect bombExplosionEffect;
    Effect spikeBombExplosionEffect;
    Effect bigBombExplosionEffect;
    Effect bossFatManMissileExplosion;
    Effect bossMafiaBazookaExplosion;
};

} // namespace Managers
