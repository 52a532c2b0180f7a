/*
 * Plays particle effects at given positions, reusing instances instead of making one each time.
 * Each kind has a pool, filled on creation, from which the first idle instance is taken. The two
 * teleport flashes stand outside the pools and are rebuilt when the equipped skin's id changes.
 */
#include "Scripts/Managers/VfxManager.h"

#include "Engine/Core/Log.h"
#include "Scripts/Managers/CharacterManager.h"

#include <algorithm>

using namespace Engine;

namespace Managers {

void VfxManager::Describe(Schema<VfxManager>& schema)
{
    schema.Field("vfxData", &VfxManager::vfxData).Required();
    schema.Field("game_CurrentSkinId", &VfxManager::game_CurrentSkinId).Required();
}

void VfxManager::AddEffect(const Vec3& position, EffectType type)
{
    Pool& pool = GetPoolByType(type);
    // Idle means not playing, whether the object is active or not. The blood pool starts with
    // five, so a sixth splash while all five play adds an instance, and the pool keeps six.
    const auto idle = std::ranges::find_if(pool.instances, [](const Effect& effect) { return !effect->IsPlaying(); });
    if (idle != pool.instances.end()) {
        PlayAt(*idle, position);
        return;
    }
    // Every one is busy: the pool grows for good.
    const Effect grown = AddInstance(pool);
    Log::Warning("VfxManager: Init effect: {}", NameOf(type));
    PlayAt(grown, position);
}

void VfxManager::AddFlashAppearEffect(const Vec3& pos)
{
    InstantiateFlashEffects();
    PlayAt(_flashAppearEffect, pos);
}

void VfxManager::AddFlashDisappearEffect(const Vec3& pos)
{
    InstantiateFlashEffects();
    PlayAt(_flashDisappearEffect, pos);
}

void VfxManager::Clear()
{
    // The instances stay in their pools, stopped and switched off, ready for PlayAt to switch on
    // again. The flashes are not touched.
    for (const Pool& pool : _pools) {
        for (const Effect& effect : pool.instances) {
            effect->Stop();
            effect->GetObject().SetActive(false);
        }
    }
}

void VfxManager::OnCreate()
{
    Instance = this;
    for (const Pool& pool : _pools)
        InitEffect(pool.type, pool.initialSize);
}

void VfxManager::InitEffect(EffectType type, int slot)
{
    Pool& pool = GetPoolByType(type);
    pool.instances.clear();
    for (int i = 0; i < slot; ++i)
        AddInstance(pool);
}

VfxManager::Effect VfxManager::AddInstance(Pool& pool)
{
    // The pool's member pointer picks its template out of vfxData.
    return pool.instances.emplace_back(Instantiate(vfxData->*pool.source));
}

VfxManager::Pool& VfxManager::GetPoolByType(EffectType type)
{
    auto* const pool = std::ranges::find(_pools, type, &Pool::type);
    // None ends up here, as no pool carries it.
    if (pool == _pools.end())
        throw ArgumentOutOfRange("type", NameOf(type));
    return *pool;
}

// Only when the equipped skin has changed.
void VfxManager::InstantiateFlashEffects()
{
    // Stores the new id and compares the old one with it. Starting from -1, an equipped skin 3
    // differs and builds the flashes; the next call finds 3 equal to 3 and leaves.
    if (std::exchange(_currentSkinId, game_CurrentSkinId.Get()) == game_CurrentSkinId.Get())
        return;
    const HeroSkins::HeroSkin* skin = CharacterManager::Instance->GetHeroSkinById(_currentSkinId);
    if (!skin)
        return;
    // Both are empty before the first skin is built, hence the test.
    for (const Effect& old : {_flashAppearEffect, _flashDisappearEffect}) {
        if (old)
            old->GetObject().Destroy();
    }
    _flashAppearEffect = Instantiate(skin->flashAppearEffect);
    _flashDisappearEffect = Instantiate(skin->flashDisappearEffect);
}

VfxManager::Effect VfxManager::Instantiate(const VfxData::Effect& source) const
{
    ParticleSystem& effect = source.Instantiate(GetObject());
    // Kept off until PlayAt needs it, so a freshly filled pool shows nothing.
    effect.GetObject().SetActive(false);
    return &effect;
}

void VfxManager::PlayAt(const Effect& effect, const Vec3& position)
{
    // A flash is still empty if no skin has been found for it yet.
    if (!effect)
        return;
    effect->GetObject().SetActive(true);
    // Moved before it plays, so that the effect starts at the new place and not where it was last
    // used.
    effect->GetObject().SetPosition(position);
    effect->Play();
}

} // namespace Managers
