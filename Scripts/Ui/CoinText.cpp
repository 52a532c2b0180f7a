/*
 * Writes the coin balance into its label when enabled, when started and when the `SetValue`
 * operation runs; it doesn't watch the balance between.
 */
#include "Scripts/Ui/CoinText.h"

#include "Engine/Loading/Schema.h"

using namespace Engine;

namespace Ui {

void CoinText::Describe(Schema<CoinText>& schema)
{
    schema.Field("game_Coins", &CoinText::game_Coins).Required();
    schema.Field("text", &CoinText::text).Required();
    schema.Operation("SetValue", &CoinText::SetValue);
}

void CoinText::SetValue()
{
    text->SetText(std::to_string(game_Coins.Get()));
}

} // namespace Ui
