#include "Scripts/Weapons/ShockWave.h"

#include "Scripts/Characters/Character.h"
#include "Scripts/Managers/CameraManager.h"

#include <cmath>

using namespace Engine;

namespace Weapons {

namespace {

/// Keys of the growth curve, one every hundredth of the ring's life.
constexpr int CurveSteps = 100;

} // namespace

void ShockWave::Describe(Schema<ShockWave>& schema)
{
    schema.Field("range", &ShockWave::_range).Positive();
    schema.AfterLoad(&ShockWave::CheckContent);
}

void ShockWave::Attack()
{
    constexpr float ShakeIntensity = 2;
    constexpr float ShakeTime = 0.5f;
    Managers::CameraManager::Instance->Shake(ShakeIntensity, ShakeTime);
    _particleSystem->Play();
    // Only the newest ring moves the trigger: an older one ending must not leave the newer one harmless.
    if (_tweener)
        _tweener->Kill();
    SetRadius(0);
    _collider->SetEnabled(true);
    _isAttacking = true;
    const float lifetime = _particleSystem->GetEmitters().front().life[0];
    SphereCollider* collider = _collider.Get();
    const auto grow = [wave = Ref<ShockWave>(this), collider, from = collider->radius, to = _range](float share) {
        if (wave)
            collider->radius = from + (to - from) * wave->GrowthAt(share);
    };
    Tween& tween = Tween::Between(*collider, 0.0f, 1.0f, lifetime, grow);
    tween.SetEase(Ease::Linear).OnComplete([wave = Ref<ShockWave>(this)] {
        if (!wave)
            return;
        wave->_collider->SetEnabled(false);
        wave->SetRadius(0);
        wave->_isAttacking = false;
    });
    _tweener = &tween;
}

void ShockWave::CancelAttack()
{
    _isAttacking = false;
    if (_tweener)
        _tweener->Kill();
    _tweener = nullptr;
    _collider->SetEnabled(false);
    SetRadius(0);
}

float ShockWave::GetRadius() const
{
    return _collider ? _collider->radius : 0;
}

void ShockWave::OnCreate()
{
    _particleSystem = GetObject().GetComponent<ParticleSystem>();
    _collider = GetObject().GetComponent<SphereCollider>();
    _collider->SetEnabled(false);
    SetRadius(0);
    // The trigger grows as the drawn ring does, so that what kills is what is drawn.
    const Curve& growth = _particleSystem->GetEmitters().front().growth;
    _curve.clear();
    for (int step = 0; step <= CurveSteps; ++step)
        _curve.push_back(growth.At(float(step) / CurveSteps));
}

void ShockWave::OnTriggerEnter(Collider& other)
{
    if (!_isAttacking || !other.GetObject().HasTag("Player"))
        return;
    if (auto* character = other.GetObject().GetComponent<Characters::Character>())
        character->SetDead();
}

float ShockWave::GrowthAt(float share) const
{
    const float place = std::clamp(share, 0.0f, 1.0f) * CurveSteps;
    const auto key = std::min(std::size_t(place), _curve.size() - 2);
    const float beyond = place - float(key);
    return _curve[key] * (1 - beyond) + _curve[key + 1] * beyond;
}

void ShockWave::CheckContent() const
{
    const auto* particles = GetObject().GetComponent<ParticleSystem>();
    ExpectContent(particles && !particles->GetEmitters().empty(),
                  "a ParticleSystem beside the ShockWave, for its ring");
    const auto* collider = GetObject().GetComponent<SphereCollider>();
    ExpectContent(collider && collider->IsTrigger(), "a trigger SphereCollider beside the ShockWave");
    // What kills must be what is drawn: the trigger grows by the ring's own curve, so the two must start alike.
    constexpr float Slack = 0.001f;
    const Emitter& ring = particles->GetEmitters().front();
    ExpectContent(ring.size[0] == ring.size[1] && std::abs(ring.size[0] / 2 - _range) < Slack,
                  fmt::format("a ring of size {}, twice the range", 2 * _range));
    ExpectContent(ring.life[0] == ring.life[1], "a ring with one life, over which the trigger grows");
}

void ShockWave::SetRadius(float radius)
{
    _collider->radius = radius;
}

} // namespace Weapons
