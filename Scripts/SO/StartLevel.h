#pragma once

#include "Engine/Loading/Schema.h"

namespace Kwelo {

/// An attempt has begun.
struct StartLevel {
    static void Describe(Engine::Schema<StartLevel>& schema)
    {
        schema.Field("levelId", &StartLevel::levelId);
        schema.Field("enemyCount", &StartLevel::enemyCount);
        schema.Field("bossLevel", &StartLevel::bossLevel);
    }

    bool operator==(const StartLevel&) const = default;

    int levelId = 0;    ///< The player's level number.
    int enemyCount = 0; ///< Those that must die for a win.
    bool bossLevel = false;
};

} // namespace Kwelo
