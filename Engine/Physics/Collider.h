#pragma once

#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Listed.h"

#include <optional>

namespace Engine {

struct ColliderProxy;

/// The geometry of a collider, about its middle.
struct Solid {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vec3 halfSize{0};

    bool operator==(const Solid&) const = default;
};

/// A shape that blocks other colliders or, as a trigger, only notices them. The `LayerTable` says which meet.
/// It follows its object, unless it is the solid collider of a dynamic `RigidBody`: then the object follows it.
class Collider : public Listed<Collider> {
public:
    static void Describe(Schema<Collider>& schema);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    /// Its own layer if it names one, or else its object's.
    int GetLayer() const { return _ownLayer.value_or(GetObject().GetLayer()); }
    /// In the world, round the place where its object is now.
    Bounds GetBounds() const;
    /// The body on its own object, if there is one.
    RigidBody* GetBody() const { return _body.Get(); }

    /// Its geometry at its object's scale.
    Solid GetSolid() const;
    /// Game code may change its own size, apart from its object's scale, while it is in play.
    bool IsResizable() const { return _isResizable; }
    /// Its middle, in its object's space.
    virtual Vec3 GetCenter() const { return center; }
    /// What stands for it in the simulation. Only while it is active.
    ColliderProxy& GetProxy() const { return *_proxy; }

protected:
    explicit Collider(bool isResizable);
    virtual Solid GetLocalSolid() const = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckLayer() const;

    // What physics reads of it before and after every step comes first.
    bool trigger = false;
    bool _isResizable = false;
    std::optional<int> _ownLayer;
    Ref<RigidBody> _body;
    std::unique_ptr<ColliderProxy> _proxy;
    Vec3 center{0};
    std::string layer;
};

/// A box between two corners in the plane of play.
class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec3 GetCenter() const override { return Collider::GetCenter() + Vec3{(from + to) / 2.0f, 0}; }

private:
    Solid GetLocalSolid() const override { return {Solid::Kind::Box, Vec3{to - from, depth} / 2.0f}; }
    void CheckCorners() const;

    Vec2 from{-0.5f};
    Vec2 to{0.5f};
    float depth = 1;
};

class SphereCollider final : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    SphereCollider() : Collider(true) {}

    float radius = 0.5f; ///< Shock waves grow it as they spread.

private:
    Solid GetLocalSolid() const override { return {Solid::Kind::Sphere, Vec3{radius}}; }
};

/// A capsule along its object's up axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

private:
    Solid GetLocalSolid() const override;

    float radius = 0.5f;
    float height = 2; ///< From tip to tip.
};

} // namespace Engine
