#pragma once

#include "Scripts/Characters/Ninja/KunaiNinja.h"

namespace Characters::Ninja {

/// A kunai ninja with a spear. Only his content is his own.
class SpearNinja final : public KunaiNinja {
public:
    static void Describe(Engine::Schema<SpearNinja>& schema);
};

} // namespace Characters::Ninja
