/*
 * Gathers the bodies and colliders of a breakable object and turns them into flying debris. Loosen
 * and Scatter work on lists gathered earlier, so they skip references that have become null since.
 */
#include "Scripts/Blocks/Pieces.h"

#include "Engine/Core/Random.h"
#include "Scripts/Constants.h"

using namespace Engine;

namespace Blocks::Pieces {

std::vector<Ref<RigidBody>> FindBodies(Object& root, bool includeOwn)
{
    std::vector<Ref<RigidBody>> bodies = root.GetComponentsBelow<RigidBody>();
    if (!includeOwn)
        std::erase_if(bodies, [&](const Ref<RigidBody>& body) { return &body->GetObject() == &root; });
    return bodies;
}

std::vector<Ref<Collider>> FindColliders(Object& root)
{
    std::vector<Ref<Collider>> colliders = root.GetComponentsBelow<Collider>();
    // The root's own collider must stay out: breaking switches it off, and Loosen would switch it
    // on again.
    std::erase_if(colliders, [&](const Ref<Collider>& collider) { return &collider->GetObject() == &root; });
    return colliders;
}

void Scatter(const std::vector<Ref<RigidBody>>& bodies, const Vec3& point, float impulse, float spin)
{
    for (const Ref<RigidBody>& body : bodies) {
        if (!body)
            continue;
        // An impulse does not move a kinematic body, so this comes first.
        body->SetKinematic(false);
        body->AddExplosionImpulse(impulse, point, ScatterRadius);
        // With a spin of 720, a draw of -0.5 gives -360.
        body->SetAngularVelocity(Up * Random::Get().Range(-1.0f, 1.0f) * spin);
    }
}

void Loosen(const std::vector<Ref<Collider>>& colliders)
{
    for (const Ref<Collider>& collider : colliders) {
        if (!collider)
            continue;
        collider->SetEnabled(true);
        collider->GetObject().SetLayer(Layer::Dead);
    }
}

} // namespace Blocks::Pieces
