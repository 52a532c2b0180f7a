#pragma once

#include "Engine/Animation/SpringBone.h"
#include "Scripts/HeroSkins/Heads/HeadDecorateItem.h"

namespace HeroSkins {

/// The scarf that streams behind the hero.
class Scarf final : public HeadDecorateItem {
public:
    static void Describe(Engine::Schema<Scarf>& schema)
    {
        schema.Extends<HeadDecorateItem>();
        schema.Operation("SetActive", &Scarf::SetActive);
    }

    /// Lets it swing, or holds it stiff.
    void SetActive(bool val)
    {
        if (_springBone)
            _springBone->SetEnabled(val);
    }

private:
    void OnCreate() override
    {
        HeadDecorateItem::OnCreate();
        _springBone = GetObject().GetComponent<Engine::SpringBone>();
    }

    Engine::Ref<Engine::SpringBone> _springBone;
};

} // namespace HeroSkins
