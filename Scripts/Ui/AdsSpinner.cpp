/*
 * Sweeps a pointer between limit points and prices it by the segment it stands over. An update
 * moves the pointer first and then compares its place on the screen with the borders. A change of
 * segment makes the coin label swell, take the new number and settle. `disable` halts all this,
 * and `GetCoinReward` keeps reading the last segment found.
 */
#include "Scripts/Ui/AdsSpinner.h"

#include "Engine/Core/Clock.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Timing/Tween.h"

#include <array>

using namespace Engine;

namespace Ui {
namespace {

/// The middle of the bar pays the most.
constexpr std::array SegmentCoins{100, 150, 200, 250, 200, 150, 100};
/// Two positions closer than this, squared, are one.
constexpr float SamePlace = 9.99999944e-11f;
constexpr float SwellScale = 1.25f;
constexpr float SwellTime = 0.05f;
constexpr float SettleTime = 0.1f;

float GetScreenX(const Object& object)
{
    return UiFrame::Of(object).pose.position.x;
}

} // namespace

void AdsSpinner::Describe(Schema<AdsSpinner>& schema)
{
    schema.Field("pointer", &AdsSpinner::pointer).Required();
    schema.Field("checkPoints", &AdsSpinner::checkPoints).Required();
    schema.Field("limitPoints", &AdsSpinner::limitPoints).Required();
    schema.Field("textCoin", &AdsSpinner::textCoin).Required();
    schema.Field("earnRewardButton", &AdsSpinner::earnRewardButton).Required();
    schema.Field("moveTime", &AdsSpinner::moveTime).Positive();
    schema.Field("disable", &AdsSpinner::disable);
    schema.AfterLoad(&AdsSpinner::CheckPoints);
}

int AdsSpinner::GetCoinDisplayByIndex(int index)
{
    return index >= 0 && index < int(SegmentCoins.size()) ? SegmentCoins[index] : 0;
}

void AdsSpinner::Restart()
{
    _nextPos = limitPoints[0];
    // The first two limit points set one speed for every leg: 600 units apart with a `moveTime` of
    // 5 give 120 units a second.
    _speed = glm::distance(limitPoints[0]->GetLocalPosition(), limitPoints[1]->GetLocalPosition()) / moveTime;
    disable = false;
    earnRewardButton->interactable = true;
}

void AdsSpinner::SetDisable()
{
    disable = true;
    textCoin->GetObject().TweenScale(Vec3{1}, 0);
}

void AdsSpinner::OnUpdate()
{
    if (disable)
        return;
    Move();
    FindSegment();
}

void AdsSpinner::CheckPoints() const
{
    // `Restart` reads the first two limit points with no check of its own.
    ExpectContent(limitPoints.size() >= 2, "at least two \"limitPoints\"");
    ExpectContent(checkPoints.size() >= 2, "at least two \"checkPoints\"");
}

void AdsSpinner::Move()
{
    const Vec3 here = pointer->GetLocalPosition();
    const Vec3 target = _nextPos->GetLocalPosition();
    if (glm::dot(target - here, target - here) >= SamePlace) {
        const float step = _speed * DeltaTime();
        const float left = glm::distance(here, target);
        // A step that would reach the target lands on it, so the pointer can't overshoot. With 10
        // units left and a step of 2 it covers a fifth of the way.
        pointer->SetLocalPosition(left <= step ? target : here + (target - here) * (step / left));
        return;
    }
    _nextPosIndex = (_nextPosIndex + 1) % int(limitPoints.size());
    _nextPos = limitPoints[_nextPosIndex];
}

void AdsSpinner::FindSegment()
{
    const float x = GetScreenX(*pointer);
    for (int i = 0; i + 1 < int(checkPoints.size()); ++i) {
        // The index test keeps the label from swelling anew on each frame spent in one segment.
        // Off the bar the old index stays.
        if (x >= GetScreenX(*checkPoints[i]) && x <= GetScreenX(*checkPoints[i + 1]) && i != _checkPointIndex) {
            _checkPointIndex = i;
            UpdateCoinDisplay();
        }
    }
}

void AdsSpinner::UpdateCoinDisplay()
{
    Object& text = textCoin->GetObject();
    text.TweenScale(Vec3{1}, 0);
    text.TweenScale(Vec3{SwellScale}, SwellTime).OnComplete([spinner = Ref(this)] {
        if (!spinner)
            return;
        // Read as the swell ends, so a segment entered in the meantime is the one shown.
        spinner->textCoin->SetText(std::to_string(spinner->GetCoinReward()));
        spinner->textCoin->GetObject().TweenScale(Vec3{1}, SettleTime);
    });
}

} // namespace Ui
