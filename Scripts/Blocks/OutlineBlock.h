#pragma once

#include "Engine/Graphics/MeshRenderer.h"

namespace Blocks {

/// A block drawn with the bold black line that characters have.
class OutlineBlock final : public Engine::Component {
public:
    static void Describe(Engine::Schema<OutlineBlock>& schema);

private:
    void OnCreate() override { _outline = GetObject().GetComponent<Engine::Outline>(); }
    void OnStart() override;
    void CheckOutline() const;

    Engine::Ref<Engine::Outline> _outline;
};

} // namespace Blocks
