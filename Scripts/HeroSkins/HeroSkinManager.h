#pragma once

#include "Scripts/HeroSkins/Backs/BackDecorateItem.h"
#include "Scripts/HeroSkins/Heads/Head.h"
#include "Scripts/HeroSkins/Heads/HeadDecorateItem.h"
#include "Scripts/HeroSkins/WomenProp.h"

namespace HeroSkins {

/// Dresses the rig below it in a skin.
class HeroSkinManager final : public Engine::Component {
public:
    /// An id that names no skin changes nothing.
    void UseSkin(int id) const;

    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers; ///< Those of the body. Its owner sets them.

private:
    void OnCreate() override;

    std::vector<Engine::Ref<Head>> _heads;
    std::vector<Engine::Ref<HeadDecorateItem>> _headDecorateItems;
    std::vector<Engine::Ref<BackDecorateItem>> _backDecorateItems;
    std::vector<Engine::Ref<WomenProp>> _womenProps;
};

} // namespace HeroSkins
