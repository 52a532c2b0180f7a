/*
 * Runs a repeating charge and strike that kills the hero if he came into the trigger zone during
 * the charge and is still there. Attack starts the DoAttack routine, which ends by calling Attack
 * again, and the Boss's move callback starts it as well. The trigger methods and OnUpdate keep a
 * flag and a collider, which DoAttack reads at the strike. A hit or death stops the routine
 * midway, and StopCharge must then end the sound and effect it leaves running.
 */
#include "Scripts/Characters/Ninja/BossRaidenNinja.h"

#include "Engine/Core/Names.h"
#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/CurrentHero.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Characters/PropertyBinding.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Utils/Colliders.h"
#include "Scripts/Utils/Effects.h"

using namespace Engine;
using Managers::SoundManager;

namespace Characters::Ninja {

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
    // Stopping the old routine first keeps two cycles from running side by side, as both the
    // Boss's callback and DoAttack come here.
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
    // The routine can no longer restart itself after this, so the next cycle waits for the Boss's
    // OnMoveComplete or another call of Attack.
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
    _boss = BindPropertyBelow<EnemyProperties::Boss>(*this);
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
    // The Boss's actions and the cycle are stopped before the base death, so that no strike
    // follows it.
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
    // Kept beside the flag so that the strike can tell whether it is the current hero's collider,
    // and OnUpdate whether it is still active.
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

    const Ref<Hero> hero = LiveHero();
    if (isDead || !hero)
        co_return;
    // His model is built to face the hero from its flipped facing when the hero is level with him or to his right.
    Flip(hero->chest->GetPosition().x >= chest->GetPosition().x);
    co_await Seconds(TurnTime);

    // Only a step into the zone while the charge runs is struck: whoever stood there already is spared.
    _heroInAttackZone = false;
    ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Attack), ChargeTransition);
    SoundManager::Instance->PlaySfx(aimSfx, 1);
    // The countdown and the wait below use the same time, so that it runs out as the strike lands.
    _boss->RunCountDown(attackDelayTime);
    Utils::PlayEffect(attackEffect);
    if (setting_SoundEnable.Get() && _audioSource)
        _audioSource->Play();
    // With the default 1.8 seconds, a hero who enters at 1.0 and leaves at 1.5 has cleared the
    // flag and lives, while one who enters at 1.0 and stays is struck.
    co_await Seconds(attackDelayTime);

    // Only a living hero whose own body came into the ring during this charge: the one who began the cycle may have
    // died of something else meanwhile, or a revive may have put another in his place.
    if (Hero* struck = LiveHero(); _heroInAttackZone && struck && _heroInZone.Get() == struck->GetCollider())
        struck->SetDead();
    SoundManager::Instance->PlaySfx(explosionSfx, 1);
    if (Managers::CameraManager::Instance->CheckObjectIsVisible(GetCollider()))
        Managers::CameraManager::Instance->Shake(ShakeIntensity, ShakeTime);
    if (setting_SoundEnable.Get() && _audioSource)
        _audioSource->Stop();
    ChangeAnimationState(NameOf(AnimationType::Idle), UsualTransition);
    co_await Seconds(waitTime);
    // With the default times a full cycle takes 0.2 + 1.8 + 3 = 5 seconds. This call comes last
    // because Attack stops the handle under which this very routine runs.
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
    ExpectContent(GetObject().GetComponent<AudioSource>() != nullptr, "an AudioSource beside the boss, for his charge");
    ExpectContent(Utils::FindTrigger(GetObject()) != nullptr, "a trigger beside the boss, for his zone");
    ExpectContent(GetObject().GetComponentBelow<EnemyProperties::Boss>(Search::IncludeInactive) != nullptr,
                  "a Boss on it or below it");
}

} // namespace Characters::Ninja
