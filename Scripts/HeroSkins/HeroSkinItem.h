#pragma once

#include "Engine/Graphics/MeshRenderer.h"

namespace HeroSkins {

/// A part of the hero's rig that a skin may show.
class HeroSkinItem : public Engine::Component {
public:
    static void Describe(Engine::Schema<HeroSkinItem>& schema);

    /// Null leaves the material that it has.
    void SetMaterial(Engine::Material* mat) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Ref<Engine::MeshRenderer> itemRenderer;
    Engine::Ref<Engine::Outline> _outline;
};

} // namespace HeroSkins
