#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Loading/Template.h"
#include "Engine/Media/AudioClip.h"

enum class HeroHeadType {
    Tv1 = 0,
    Tv2 = 1,
    Tv3 = 3,
    Tv4 = 4,
    Human = 10,
    Speaker1 = 20,
    Speaker2 = 21,
    Speaker3 = 22,
    Speaker4 = 23,
    Cctv = 31,
    Camera = 32,
    Robot = 33,
    CameraTitan = 34
};

enum class HeroHeadDecorateType { None, Scarf };

enum class HeroBackDecorateType { None, Katana, Claws, Speaker, CameraTitan };

/// The poses of the shop's preview. Each is the animator state of the same name.
enum class HeroPreviewAnimationType {
    Idle,
    Run,
    Genuflect,
    Stand,
    Thinking,
    Kicks1,
    Kicks2,
    Rotate,
    Skarvo,
    Tolmak,
    Dance1,
    Dance2,
    Dance3
};

namespace HeroSkins {

/// One look of the hero and his kunai. A material or an effect that is not given leaves the present one.
class HeroSkin final : public Engine::Asset {
public:
    using Effect = Engine::TemplateOf<Engine::ParticleSystem>;

    static void Describe(Engine::Schema<HeroSkin>& schema);

    int id = 0; ///< What the saved record knows it by.
    Engine::Picture* skinItemSprite = nullptr;
    Engine::Picture* skinItemLockedSprite = nullptr;
    bool isWomen = false;
    HeroPreviewAnimationType heroPreviewAnimationType = HeroPreviewAnimationType::Idle;
    Engine::Material* bodyMaterial = nullptr;
    HeroHeadType headType = HeroHeadType::Human;
    Engine::Material* headMaterial = nullptr;
    HeroHeadDecorateType headDecorateType = HeroHeadDecorateType::None;
    Engine::Material* headDecorateMaterial = nullptr;
    HeroBackDecorateType backDecorateType = HeroBackDecorateType::None;
    Engine::Material* backDecorateMaterial = nullptr;
    Effect shootEffect;
    Engine::AudioClips teleportSfx;
    Effect flashAppearEffect;
    Effect flashDisappearEffect;
    Engine::Material* weaponMaterial = nullptr;
    Engine::Gradient kunaiMoveColorOverTime;
    Engine::Material* kunaiChainMaterial = nullptr;
};

} // namespace HeroSkins
