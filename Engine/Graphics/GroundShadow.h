#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Scene/LayerTable.h"

namespace Engine {

/// The quality setting for shadows.
class ShadowSettings : public Subsystem<ShadowSettings> {
public:
    float distance = 3; ///< How far below its object a shadow still falls.
};

/// A patch of shade on the ground below its object. It shrinks and fades as the object rises.
class GroundShadow final : public Drawable {
public:
    static void Describe(Schema<GroundShadow>& schema);

    void Draw(DrawList& list) const override;

private:
    void OnCreate() override { _ground = LayerTable::Get().GetMask({layer}); }

    Picture* picture = nullptr;
    std::string layer; ///< What it falls on.
    Vec2 size{0.6f, 0.16f};
    int order = -1;
    LayerMask _ground = 0;
};

} // namespace Engine
