#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"

namespace Ui {

/// The win screen's bar of seven prizes, with a pointer that sweeps across it until the player asks for the prize.
class AdsSpinner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AdsSpinner>& schema);

    /// What a segment of the bar pays; nothing off the bar.
    static int GetCoinDisplayByIndex(int index);

    /// Sets the pointer going again from where it stopped, toward the first limit point.
    void Restart();
    /// Stops the pointer where it is.
    void SetDisable();
    /// What the segment under the pointer pays.
    int GetCoinReward() const { return GetCoinDisplayByIndex(_checkPointIndex); }

    bool disable = false; ///< The pointer stands still.

private:
    void OnStart() override { Restart(); }
    void OnUpdate() override;
    void CheckPoints() const;

    void Move();
    void FindSegment();
    void UpdateCoinDisplay();

    Engine::Ref<Engine::Object> pointer;
    std::vector<Engine::Ref<Engine::Object>> checkPoints; ///< The borders of the segments, from left to right.
    std::vector<Engine::Ref<Engine::Object>> limitPoints; ///< Where the pointer turns. They share its parent.
    Engine::Ref<Engine::Label> textCoin;
    Engine::Ref<Engine::Button> earnRewardButton;
    float moveTime = 5; ///< Seconds of game time from the first limit point to the second.

    int _nextPosIndex = 0;
    Engine::Ref<Engine::Object> _nextPos;
    int _checkPointIndex = 0; ///< The segment under the pointer.
    float _speed = 0;         ///< Canvas units a second.
};

} // namespace Ui
