#pragma once

#include "Engine/Ui/Graphic.h"
#include "Scripts/Managers/SoundData.h"

namespace Ui {

/// The kill-combo badge: first blood, then a sprite and a call for each kill that follows quickly enough.
class Combo final : public Engine::Component {
public:
    /// The longest pause, in seconds of game time, after which a kill still adds to the chain.
    static constexpr float MinComboTime = 2.0f;

    static void Describe(Engine::Schema<Combo>& schema);

    /// Counts a kill: first blood, then a badge for each quick one after it.
    void OnEnemyDead();
    /// Hides the badge at once and forgets the chain, so the next kill is first blood again.
    void Reset();
    /// The call for the chain as it stands.
    Sfx GetSfx() const;

    /// Kills in the chain as it stands.
    int GetComboCount() const { return _comboCount; }
    /// The badge's picture now.
    const Engine::Picture* GetShownSprite() const { return _image->picture; }

private:
    void OnCreate() override { _image = GetObject().GetComponent<Engine::Image>(); }
    void OnStart() override { Reset(); }
    void OnUpdate() override;
    void CheckImage() const;

    void ShowCombo();
    void Fade(float value, float seconds) const;
    Engine::Routine HideCombo();

    std::vector<Engine::Picture*> comboSprites; ///< For two, three, four and five kills.
    Engine::Picture* legendarySprite = nullptr; ///< For six and more.

    Engine::Ref<Engine::Image> _image;
    float _timer = 0; ///< Seconds of game time since the last kill.
    bool _isFirstBlood = false;
    bool _startCount = false;
    int _comboCount = 0;
    Engine::RoutineHandle _hiding;
};

} // namespace Ui
