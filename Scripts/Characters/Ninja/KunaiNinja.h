#pragma once

#include "Scripts/Characters/Ninja/RangerNinja.h"

namespace Characters::Ninja {

/// A ranger ninja whose wind-up goes high, level or low the way his previous throw went.
class KunaiNinja : public RangerNinja {
public:
    static void Describe(Engine::Schema<KunaiNinja>& schema);

    /// "Up" within 60 degrees of straight up, "Down" beyond 120, and "" between. A zero vector counts as up.
    static std::string GetStringDirection(const Engine::Vec3& direction);

    Engine::Routine OnStartAttack() override;
};

} // namespace Characters::Ninja
