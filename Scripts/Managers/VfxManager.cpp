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
    const std::vector<Effect>& instances = GetPoolByType(type).instances;
    const auto idle = std::ranges::find_if(instances, [](const Effect& effect) { return !effect->IsPlaying(); });
    if (idle != instances.end()) {
        PlayAt(*idle, position);
        return;
    }
    InitEffect(type, 1);
    Log::Warning("VfxManager: Init effect: {}", NameOf(type));
    PlayAt(instances.back(), position);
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
    for (const Pool& pool : _pools) {
        for (const Effect& effect : pool.instances)
            effect->GetObject().SetActive(false);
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
    for (int i = 0; i < slot; ++i)
        pool.instances.push_back(Instantiate(vfxData->*pool.source));
}

VfxManager::Pool& VfxManager::GetPoolByType(EffectType type)
{
    auto* const pool = std::ranges::find(_pools, type, &Pool::type);
    if (pool == _pools.end())
        throw ArgumentOutOfRange("type", NameOf(type));
    return *pool;
}

// Only when the equipped skin has changed.
void VfxManager::InstantiateFlashEffects()
{
    if (std::exchange(_currentSkinId, game_CurrentSkinId.Get()) == game_CurrentSkinId.Get())
        return;
    const HeroSkins::HeroSkin* skin = CharacterManager::Instance->GetHeroSkinById(_currentSkinId);
    if (!skin)
        return;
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
    effect.GetObject().SetActive(false);
    return &effect;
}

void VfxManager::PlayAt(const Effect& effect, const Vec3& position)
{
    if (!effect)
        return;
    effect->GetObject().SetActive(true);
    effect->GetObject().SetPosition(position);
    effect->Play();
}

} // namespace Managers
