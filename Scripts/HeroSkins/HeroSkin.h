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

    int id = 0;                                      ///< What the saved record knows it by.
    Engine::Picture* skinItemSprite = nullptr;       ///< Its tile in the shop.
    Engine::Picture* skinItemLockedSprite = nullptr; ///< Its tile while it is locked.
    bool isWomen = false;                            ///< The heroine's own props show.
    HeroPreviewAnimationType heroPreviewAnimationType = HeroPreviewAnimationType::Idle; ///< The shop's pose.
    Engine::Material* bodyMaterial = nullptr;                                           ///< Also the heroine's props.
    HeroHeadType headType = HeroHeadType::Human;
    Engine::Material* headMaterial = nullptr;
    HeroHeadDecorateType headDecorateType = HeroHeadDecorateType::None;
    Engine::Material* headDecorateMaterial = nullptr;
    HeroBackDecorateType backDecorateType = HeroBackDecorateType::None;
    Engine::Material* backDecorateMaterial = nullptr;
    Effect shootEffect;                             ///< At the chest, at each throw.
    Engine::AudioClips teleportSfx;                 ///< The sounds of leaving; none keeps the hero's own.
    Effect flashAppearEffect;                       ///< Where the hero arrives.
    Effect flashDisappearEffect;                    ///< Where the hero leaves.
    Engine::Material* weaponMaterial = nullptr;     ///< The kunai's blade.
    Engine::Gradient kunaiMoveColorOverTime;        ///< The kunai's flight effect, over each particle's life.
    Engine::Material* kunaiChainMaterial = nullptr; ///< The chain that the kunai trails.
};

} // namespace HeroSkins
