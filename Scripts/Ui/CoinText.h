#pragma once

#include "Engine/Scene/Variable.h"
#include "Engine/Ui/Label.h"

namespace Ui {

/// Shows the coin balance wherever it is on screen.
class CoinText final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CoinText>& schema);

    /// Writes the balance as it is now, as a plain number.
    void SetValue();

private:
    void OnEnable() override { SetValue(); }
    void OnStart() override { SetValue(); }

    Engine::IntReference game_Coins;
    Engine::Ref<Engine::Label> text;
};

} // namespace Ui
