/*
 * Picks a ninja's wind-up pose from the angle between the ranger's attack direction and straight
 * up.
 */
#include "Scripts/Characters/Ninja/KunaiNinja.h"

#include "Engine/Core/Names.h"
#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/EnemyProperties/Ranger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Characters::Ninja {

void KunaiNinja::Describe(Schema<KunaiNinja>& schema)
{
    schema.Extends<RangerNinja>();
}

std::string KunaiNinja::GetStringDirection(const Vec3& direction)
{
    constexpr float Degenerate = 1e-15f;
    // Angles are measured from Up, so the smaller bound is the higher one: a direction square to
    // Up gives 90 and an empty string, and exactly 60 still gives "Up".
    constexpr float HighestLevel = 60;
    constexpr float LowestLevel = 120;
    const float lengths = glm::length(direction) * glm::length(Up);
    // Rounding can push the quotient just past 1, where acos yields NaN, which would fail both
    // tests below and come out as "Down".
    const float angle =
        lengths < Degenerate ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(direction, Up) / lengths, -1.0f, 1.0f)));
    if (angle <= HighestLevel)
        return "Up";
    return angle <= LowestLevel ? "" : "Down";
}

Routine KunaiNinja::OnStartAttack()
{
    // The last throw's direction, not this one's: the pose follows the previous throw, and the first is thrown high.
    const std::string side = GetStringDirection(ranger->attackDirection());
    return WindUp(side.empty() ? NameOf(AnimationType::Throw)
                               : fmt::format("{} {}", NameOf(AnimationType::Throw), side));
}

} // namespace Characters::Ninja
