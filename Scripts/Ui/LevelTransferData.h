#pragma once

#include "Engine/Graphics/Picture.h"
#include "Engine/Loading/Schema.h"

namespace Ui {

/// How the way into one map looks.
class LevelTransferData final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<LevelTransferData>& schema)
    {
        schema.Field("bgSprite", &LevelTransferData::bgSprite).Required();
    }

    Engine::Picture* bgSprite = nullptr;
};

} // namespace Ui
