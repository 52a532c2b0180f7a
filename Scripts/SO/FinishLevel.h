#pragma once

#include "Engine/Loading/Schema.h"

namespace Kwelo {

/// An attempt has been won or lost.
struct FinishLevel {
    static void Describe(Engine::Schema<FinishLevel>& schema)
    {
        schema.Field("levelId", &FinishLevel::levelId);
        schema.Field("isWin", &FinishLevel::isWin);
        schema.Field("timePlayed", &FinishLevel::timePlayed);
    }

    bool operator==(const FinishLevel&) const = default;

    int levelId = 0; ///< The player's level number, before a win raises it.
    bool isWin = false;
    int timePlayed = 0; ///< Whole seconds of real time, cut short rather than rounded.
};

} // namespace Kwelo
