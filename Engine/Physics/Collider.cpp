/*
 * Turns the fields that content sets on a collider into the geometry and the proxy that physics
 * works with. Creation looks up the body and the layer, enabling builds the proxy and disabling
 * destroys it. Sizes pass from the local solid through the object's scale to the bounds in the
 * world.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Physics/Simulation.h"

#include <algorithm>

namespace Engine {

void Collider::Describe(Schema<Collider>& schema)
{
    schema.Field("trigger", &Collider::trigger);
    schema.Field("layer", &Collider::layer);
    schema.Field("center", &Collider::center);
    schema.AfterLoad(&Collider::CheckLayer);
}

Collider::Collider() = default;
Collider::Collider(bool isResizable) : _isResizable(isResizable) {}
Collider::~Collider() = default;

// The reach is that of a straight core plus a rounding that does not turn with it. A capsule of
// radius 0.5 and height 2 lying along x has a core of 0.5, and so reaches 0.5 + 0.5 = 1 in x and
// 0.5 in y and z.
Bounds Collider::GetBounds() const
{
    const Solid solid = GetSolid();
    const glm::mat3 axes = glm::mat3_cast(GetObject().GetRotation());
    const float rounding = solid.kind == Solid::Kind::Box ? 0 : solid.halfSize.x;
    Vec3 reach{rounding};
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(axes[axis]) * (solid.halfSize[axis] - rounding);
    const Vec3 middle = GetObject().GetPose().ToWorld(GetCenter());
    return {middle - reach, middle + reach};
}

Solid Collider::GetSolid() const
{
    Solid solid = GetLocalSolid();
    const Vec3 scale = glm::abs(GetObject().GetScale());
    // Round shapes take the scale of x alone, so that they stay round. The absolute value above
    // keeps a mirrored object's sizes positive.
    solid.halfSize *= solid.kind == Solid::Kind::Box ? scale : Vec3{scale.x};
    return solid;
}

void Collider::OnCreate()
{
    _body = GetObject().GetComponent<RigidBody>();
    if (!layer.empty())
        _ownLayer = LayerTable::Get().IndexOf(layer);
}

void Collider::OnEnable()
{
    Listed::OnEnable();
    _proxy = std::make_unique<ColliderProxy>(*this);
}

void Collider::OnDisable()
{
    _proxy.reset();
    Listed::OnDisable();
}

void Collider::CheckLayer() const
{
    const std::vector<std::string>& layers = LayerTable::Get().GetLayers();
    ExpectContent(layer.empty() || std::ranges::count(layers, layer) > 0, Choice("a layer", layers));
}

void BoxCollider::Describe(Schema<BoxCollider>& schema)
{
    schema.Extends<Collider>();
    schema.Field("from", &BoxCollider::from);
    schema.Field("to", &BoxCollider::to);
    schema.Field("depth", &BoxCollider::depth).Positive();
    schema.AfterLoad(&BoxCollider::CheckCorners);
}

void BoxCollider::CheckCorners() const
{
    // Strictly less, so that no half size in the plane comes out zero or negative.
    ExpectContent(from.x < to.x && from.y < to.y, "\"from\" to be below and to the left of \"to\"");
}

void SphereCollider::Describe(Schema<SphereCollider>& schema)
{
    schema.Extends<Collider>();
    schema.Field("radius", &SphereCollider::radius).Positive();
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema)
{
    schema.Extends<Collider>();
    schema.Field("radius", &CapsuleCollider::radius).Positive();
    schema.Field("height", &CapsuleCollider::height).Positive();
}

Solid CapsuleCollider::GetLocalSolid() const
{
    // A height below the diameter gives a ball: radius 0.5 and height 0.6 make the half height
    // 0.5, not 0.3, which keeps the core in `GetBounds` from being negative.
    return {Solid::Kind::Capsule, {radius, std::max(height / 2, radius), radius}};
}

} // namespace Engine
