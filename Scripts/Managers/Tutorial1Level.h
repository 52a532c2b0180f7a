#pragma once

#include "Scripts/Managers/TutorialLevel.h"

namespace Managers {

/// The first tutorial: aim and throw.
class Tutorial1Level final : public TutorialLevel {
public:
    static void Describe(Engine::Schema<Tutorial1Level>& schema);
};

} // namespace Managers
