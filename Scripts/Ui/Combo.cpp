/*
 * Counts kills that follow each other quickly and shows a badge with a call from the second in a
 * chain on. `OnUpdate` runs the timer that `OnEnemyDead` tests and then sets back to zero.
 * `ShowCombo` pops the badge up and leaves a routine to fade it out, while `Reset` returns
 * everything to the state before first blood.
 */
#include "Scripts/Ui/Combo.h"

#include "Engine/Core/Clock.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Timing/Tween.h"
#include "Scripts/Managers/SoundManager.h"

using namespace Engine;

namespace Ui {
namespace {

constexpr int ComboSpriteCount = 4;
constexpr int LegendaryCount = 6;
constexpr float CallVolume = 0.35f;
constexpr float PopTime = 0.1f;
constexpr float StayTime = 1;
constexpr float FadeTime = 0.2f;

} // namespace

void Combo::Describe(Schema<Combo>& schema)
{
    schema.Field("comboSprites", &Combo::comboSprites).Required();
    schema.Field("legendarySprite", &Combo::legendarySprite).Required();
    schema.AfterLoad(&Combo::CheckImage);
}

void Combo::OnEnemyDead()
{
    // The timer stands at 0 until this first kill, so it counts as 1 however long the wait for it
    // was.
    if (!_isFirstBlood) {
        _isFirstBlood = true;
        Managers::SoundManager::Instance->PlaySfx(Sfx::FirstBlood, CallVolume);
        _startCount = true;
    }
    ++_comboCount;
    // The kill that ends a long pause starts nothing: after a pause it takes three quick kills to show a badge.
    if (_timer > MinComboTime)
        _comboCount = 0;
    else if (_comboCount >= 2)
        ShowCombo();
    _timer = 0;
}

void Combo::Reset()
{
    Fade(0, 0);
    _timer = 0;
    _isFirstBlood = false;
    _startCount = false;
    _comboCount = 0;
}

Sfx Combo::GetSfx() const
{
    // Needs a chain of at least two. Counts 2 to 5 give `DoubleKill` and the three values after
    // it, so the order of `Sfx` matters.
    return _comboCount >= LegendaryCount ? Sfx::LegendaryKill : Sfx(int(Sfx::DoubleKill) + _comboCount - 2);
}

void Combo::OnUpdate()
{
    if (_startCount)
        _timer += DeltaTime();
}

void Combo::CheckImage() const
{
    ExpectContent(GetObject().GetComponent<Image>() != nullptr, "an Image beside the Combo");
    // `ShowCombo` indexes by the count less two, so counts 2 to 5 need entries 0 to 3.
    ExpectContent(comboSprites.size() == ComboSpriteCount, "four \"comboSprites\", for two to five kills");
}

void Combo::ShowCombo()
{
    _image->picture = _comboCount >= LegendaryCount ? legendarySprite : comboSprites[_comboCount - 2];
    Fade(0, 0);
    Fade(1, PopTime);
    Managers::SoundManager::Instance->PlaySfx(GetSfx(), CallVolume);
    // The routine of the previous badge would otherwise fade this one out too early.
    _hiding.Stop();
    _hiding = StartRoutine(HideCombo());
}

void Combo::Fade(float value, float seconds) const
{
    _image->TweenAlpha(value, seconds);
    GetObject().TweenScale(Vec3{value}, seconds);
}

Routine Combo::HideCombo()
{
    co_await Seconds(StayTime);
    Fade(0, FadeTime);
}

} // namespace Ui
