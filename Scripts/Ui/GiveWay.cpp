/*
 * Fades a control out while a visible model of the hero overlaps it on the screen, and back in
 * afterwards. Each late update first picks up a changed hero, then tests the overlap and moves the
 * graphic's alpha one step toward 0 or 1. The hero's rectangles are worked out once a frame and
 * shared by the controls that ask.
 */
#include "Scripts/Ui/GiveWay.h"

#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Loading/Schema.h"
#include "Scripts/Managers/LevelManager.h"

#include <algorithm>

using namespace Engine;

namespace Ui {

void GiveWay::Describe(Schema<GiveWay>& schema)
{
    schema.Field("fadeTime", &GiveWay::fadeTime).AtLeast(0);
}

bool GiveWay::IsOverHero() const
{
    const Camera* camera = Camera::Main();
    if (!camera || !_hero || !_hero->GetObject().IsActive())
        return false;
    const Rect& control = _reach.Find(GetObject());
    return std::ranges::any_of(FindHeroOnScreen(*camera), [&](const Rect& model) { return control.Overlaps(model); });
}

const std::vector<Rect>& GiveWay::FindHeroOnScreen(const Camera& camera) const
{
    // The controls that give way all look at the same hero in the same frame.
    static HeroOnScreen shared;
    const std::int64_t frame = Clock::Get().GetFrame();
    // Hero and camera are part of the key, so a change of either within a frame isn't answered
    // with old rectangles.
    if (shared.frame == frame && shared.hero == _hero.Get() && shared.camera == &camera)
        return shared.models;
    // Moving the vector through the new value keeps its storage for reuse; the `clear` below then
    // drops the old rectangles.
    shared = {frame, _hero.Get(), &camera, std::move(shared.models)};
    shared.models.clear();
    for (const Ref<MeshRenderer>& model : _models) {
        if (!model || !model->IsActive())
            continue;
        if (const std::optional<Rect> reach = model->FindReach(camera.GetTilt()))
            shared.models.push_back({camera.WorldToScreen(reach->min), camera.WorldToScreen(reach->max)});
    }
    return shared.models;
}

void GiveWay::OnEnable()
{
    _graphic = GetObject().GetComponent<Graphic>();
    FindHero();
    // Set outright, so a control that appears over the hero doesn't flash before fading.
    if (_graphic)
        _graphic->color.a = IsOverHero() ? 0.0f : 1.0f;
}

void GiveWay::OnLateUpdate()
{
    if (!_graphic)
        return;
    if (const Managers::LevelManager* levels = Managers::LevelManager::Instance.Get();
        levels && levels->currentHero.Get() != _hero.Get())
        FindHero();
    const float goal = IsOverHero() ? 0.0f : 1.0f;
    // With a `fadeTime` of 0.15, a frame of 0.03 seconds moves alpha by 0.2. A time of 0 makes the
    // whole change at once and avoids the division.
    const float step = fadeTime > 0 ? Clock::Get().GetRealDeltaTime() / fadeTime : 1.0f;
    float& alpha = _graphic->color.a;
    alpha = alpha < goal ? std::min(goal, alpha + step) : std::max(goal, alpha - step);
}

void GiveWay::FindHero()
{
    const Managers::LevelManager* levels = Managers::LevelManager::Instance.Get();
    _hero = levels ? levels->currentHero : nullptr;
    _models.clear();
    // Inactive models are gathered too, since they may be switched on later; `FindHeroOnScreen`
    // leaves out those that are off.
    if (_hero)
        _models = _hero->GetObject().GetComponentsBelow<MeshRenderer>(Search::IncludeInactive);
}

} // namespace Ui
