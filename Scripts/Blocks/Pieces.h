#pragma once

#include "Engine/Physics/Collider.h"

#include <vector>

namespace Blocks::Pieces {

/// The rigid bodies from `root` down, with or without the one on `root` itself.
std::vector<Engine::Ref<Engine::RigidBody>> FindBodies(Engine::Object& root, bool includeOwn);
/// The colliders below `root`, leaving out its own.
std::vector<Engine::Ref<Engine::Collider>> FindColliders(Engine::Object& root);

/// Sets the bodies flying from `point`, each with a spin of up to `spin` degrees a second either way about the world's
/// up axis, drawn afresh for each.
void Scatter(const std::vector<Engine::Ref<Engine::RigidBody>>& bodies, const Engine::Vec3& point, float impulse,
             float spin);
/// Switches the colliders on as debris, which rests on the walls and touches nothing else.
void Loosen(const std::vector<Engine::Ref<Engine::Collider>>& colliders);

/// How long a piece lies before it shrinks away, and how long the shrinking takes, in game time.
inline constexpr float LyingTime = 5;
inline constexpr float ShrinkTime = 0.5f;
/// Out of sight. A collider of no size at all would trouble the physics, since the pieces keep theirs.
inline constexpr Engine::Vec3 Gone{0.001f};
/// Every piece flies out within this distance of the break, by less and less.
inline constexpr float ScatterRadius = 5;

} // namespace Blocks::Pieces
