#include "Scripts/Characters/Ninja/BossRaidenNinja.h"

#include "Engine/Core/Names.h"
#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/SoundManager.h"

using namespace Engine;
using Managers::SoundManager;

namespace Characters::Ninja {
namespace {

Hero* CurrentHero()
{
    return Managers::LevelManager::Instance ? Managers::LevelManager::Instance->currentHero.Get() : nullptr;
}

} // namespace

void BossRaidenNinja::Describe(Schema<BossRaidenNinja>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("attackDelayTime", &BossRaidenNinja::attackDelayTime).AtLeast(0);
    schema.Field("waitTime", &BossRaidenNinja::waitTime).AtLeast(0);
    schema.Field("setting_SoundEnable", &BossRaidenNinja::setting_SoundEnable).Required();
    schema.Field("attackEffect", &BossRaidenNinja::attackEffect).Required();
    schema.Field("magicCircle", &BossRaidenNinja::magicCircle).Required();
    schema.Field("aimSfx", &BossRaidenNinja::aimSfx);
    schema.Field("explosionSfx", &BossRaidenNinja::explosionSfx);
    schema.Operation("Attack", &BossRaidenNinja::Attack);
    schema.AfterLoad(&BossRaidenNinja::CheckParts);
}

void BossRaidenNinja::Attack()
{
    _attackCoroutine.Stop();
    _attackCoroutine = StartRoutine(DoAttack());
}

void BossRaidenNinja::CancelActions()
{
    _attackCoroutine.Stop();
}

void BossRaidenNinja::AddDamage()
{
    if (_boss->invulnerable)
        return;
    _boss->OnAddDamage();
    _attackCoroutine.Stop();
    StopCharge();
}

void BossRaidenNinja::Flip(bool val)
{
    _boss->Flip(val);
}

void BossRaidenNinja::OnCreate()
{
    Enemy::OnCreate();
    _boss = GetObject().GetComponentBelow<EnemyProperties::Boss>();
    _boss->SetEnemy(*this);
    _boss->OnMoveComplete = [self = Ref(this)] {
        if (self)
            self->Attack();
    };
    _audioSource = GetObject().GetComponent<AudioSource>();
}

void BossRaidenNinja::OnUpdate()
{
    if (_heroInAttackZone && !(_heroInZone && _heroInZone->IsActive()))
        _heroInAttackZone = false;
}

void BossRaidenNinja::Die()
{
    _boss->CancelActions();
    _attackCoroutine.Stop();
    StopCharge();
    magicCircle->SetActive(false);
    Enemy::Die();
    _boss->OnDead();
}

void BossRaidenNinja::OnTriggerEnter(Engine::Collider& other)
{
    if (!other.GetObject().HasTag("Player"))
        return;
    _heroInAttackZone = true;
    _heroInZone = &other;
}

void BossRaidenNinja::OnTriggerExit(Engine::Collider& other)
{
    if (other.GetObject().HasTag("Player"))
        _heroInAttackZone = false;
}

Routine BossRaidenNinja::DoAttack()
{
    constexpr float TurnTime = 0.2f;
    constexpr float ChargeTransition = 0.35f;
    constexpr float ShakeIntensity = 2;
    constexpr float ShakeTime = 0.5f;

    const Ref<Hero> hero = CurrentHero();
    if (isDead || !hero || hero->isDead)
        co_return;
    // His model is built to face the hero from its flipped facing when the hero is level with him or to his right.
    Flip(hero->chest->GetPosition().x >= chest->GetPosition().x);
    co_await Seconds(TurnTime);

    // Only a step into the zone while the charge runs is struck: whoever stood there already is spared.
    _heroInAttackZone = false;
    ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Attack), ChargeTransition);
    SoundManager::Instance->PlaySfx(aimSfx, 1);
    _boss->RunCountDown(attackDelayTime);
    attackEffect->GetObject().SetActive(true);
    attackEffect->Play();
    if (setting_SoundEnable.Get() && _audioSource)
        _audioSource->Play();
    co_await Seconds(attackDelayTime);

    // Only a living hero whose own body came into the ring during this charge: the one who began the cycle may have
    // died of something else meanwhile, or a revive may have put another in his place.
    if (Hero* struck = CurrentHero();
        _heroInAttackZone && struck && !struck->isDead && _heroInZone.Get() == struck->GetCollider())
        struck->SetDead();
    SoundManager::Instance->PlaySfx(explosionSfx, 1);
    if (Managers::CameraManager::Instance->CheckObjectIsVisible(GetCollider()))
        Managers::CameraManager::Instance->Shake(ShakeIntensity, ShakeTime);
    if (setting_SoundEnable.Get() && _audioSource)
        _audioSource->Stop();
    ChangeAnimationState(NameOf(AnimationType::Idle), UsualTransition);
    co_await Seconds(waitTime);
    Attack();
}

void BossRaidenNinja::StopCharge() const
{
    if (_audioSource)
        _audioSource->Stop();
    attackEffect->Stop();
    attackEffect->GetObject().SetActive(false);
}

void BossRaidenNinja::CheckParts() const
{
    const Object& object = GetObject();
    ExpectContent(object.GetComponent<AudioSource>() != nullptr, "an AudioSource beside the boss, for his charge");
    const auto isZone = [](const auto& component) {
        const auto* collider = dynamic_cast<const Engine::Collider*>(component.get());
        return collider && collider->IsTrigger();
    };
    ExpectContent(std::ranges::any_of(object.GetComponents(), isZone), "a trigger beside the boss, for his zone");
}

} // namespace Characters::Ninja
