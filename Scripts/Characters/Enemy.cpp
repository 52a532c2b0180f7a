/*
 * Gives enemies their shared behaviour on top of Character: facing, animation variants, random
 * skins and the way they die. On creation the weapon learns its owner and the facing is read off
 * the object's rotation. Slash marks the enemy dead, takes limbs off and then pushes the body,
 * while Die drops the weapon. The variant helpers share one naming rule, which CheckVariantNames
 * enforces at load so that counting and drawing can rely on it.
 */
#include "Scripts/Characters/Enemy.h"

#include "Engine/Core/Random.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Utils/Util.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"

#include <algorithm>

using namespace Engine;

namespace Characters {

void Enemy::Describe(Schema<Enemy>& schema)
{
    schema.Extends<Character>();
    schema.Field("enemyWeapon", &Enemy::enemyWeapon);
    schema.Field("faceRotations", &Enemy::faceRotations);
    schema.AfterLoad(&Enemy::CheckFacings);
}

void Enemy::PlayIdleAnimation()
{
    ChangeAnimationState(NameOf(AnimationType::Idle), UsualTransition);
}

// The flag changes even with no facings, so a caller that toggles with `!isFlip` still sees it
// alternate.
void Enemy::Flip(bool val)
{
    isFlip = val;
    if (!faceRotations.empty())
        GetObject().SetRotation(FromEuler(faceRotations[val ? 1 : 0]));
}

void Enemy::SetDeadAndDismemberedBody(const Vec3& collisionPos)
{
    constexpr int LimbsLost = 3;
    constexpr float PushStrength = 20;
    Slash(collisionPos, LimbsLost, PushStrength);
}

// Matches by substring: "Dance 1" and "Dance 2" give 2 for Dance. Without an animator the count is
// 0.
int Enemy::CountVariants(AnimationType type) const
{
    const auto isVariant = [name = NameOf(type)](const AnimationClip& clip) {
        return clip.name.find(name) != std::string::npos;
    };
    return Animator ? int(std::ranges::count_if(Animator->GetController().GetClips(), isVariant)) : 0;
}

std::string Enemy::DrawVariant(AnimationType type, int count)
{
    const std::string name(NameOf(type));
    return count == 1 ? name + " 1" : Utils::Util::GetRandomAnimationState(name, 1, count);
}

void Enemy::CheckVariantNames(Object& body, std::optional<AnimationType> type)
{
    const auto* animator = body.GetComponentBelow<Engine::Animator>(Search::IncludeInactive);
    if (!animator || !type)
        return;
    // A variant's wait looks its clip up by its exact name, and any clip with the type's name in it counts as one.
    const std::string name(NameOf(*type));
    std::vector<std::string> variants;
    for (const AnimationClip& clip : animator->GetController().GetClips()) {
        if (clip.name.find(name) != std::string::npos)
            variants.push_back(clip.name);
    }
    if (!animator->GetController().FindClip(fmt::format("{} 1", name))) {
        std::vector<std::string> shows;
        for (const std::string_view each : EnumNames<AnimationType>) {
            if (!each.empty() && animator->GetController().FindClip(fmt::format("{} 1", each)))
                shows.emplace_back(each);
        }
        FailField("animationType", Choice("a show that the model has clips for", shows));
    }
    // Counting each expected name catches gaps, duplicates and strays alike: "Dance 1", "Dance 2"
    // and "Dance Loop" make three matches, so "Dance 3" is looked for and missed.
    for (std::size_t k = 1; k <= variants.size(); ++k) {
        if (std::ranges::count(variants, fmt::format("{} {}", name, k)) != 1)
            FailField("animationType",
                      fmt::format("clips named \"{} 1\" to \"{} {}\" for the variants of {}, and no other clip with "
                                  "\"{}\" in its name",
                                  name, name, variants.size(), name, name));
    }
}

void Enemy::AddAffectToRagDollBody(float force, const Vec3& pos, float radius)
{
    Character::AddAffectToRagDollBody(force, pos, radius);
    if (enemyWeapon && enemyWeapon->GetRigidbody())
        enemyWeapon->GetRigidbody()->AddExplosionImpulse(force, pos, radius);
}

void Enemy::OnCreate()
{
    if (enemyWeapon)
        enemyWeapon->SetEnemy(*this);
    SetIsFlip(GetObject());
    Character::OnCreate();
}

void Enemy::OnStart()
{
    PlayIdleAnimation();
    EnableOutline();
}

void Enemy::Die()
{
    if (enemyWeapon)
        enemyWeapon->Drop();
    Managers::TimeManager::Instance->SlowMotionWhenCharacterDead();
    // A boss has a death sound of its own.
    if (!dynamic_cast<EnemyProperties::IBoss*>(this))
        PlayDieSfx();
    Character::Die();
}

void Enemy::PlayDieSfx()
{
    Managers::SoundManager::Instance->PlaySfx(Sfx::EnemyDead, 1);
}

void Enemy::Slash(const Vec3& collisionPos, int limbs, float push)
{
    constexpr float PushRadius = 1;
    if (isDead)
        return;
    // Death comes before the push, since the impulse is meant for a loose body and a weapon
    // already dropped.
    SetDead();
    DismemberedBody(limbs);
    AddAffectToRagDollBody(push, collisionPos, PushRadius);
}

void Enemy::UseSkin(const std::vector<Material*>& skins) const
{
    if (skins.empty())
        return;
    // Picked once before the loop, so all renderers wear the same skin.
    Material* skin = Random::Cosmetic().Pick(skins);
    for (const Ref<MeshRenderer>& renderer : renderers)
        renderer->SetMaterial(skin);
}

void Enemy::SetIsFlip(const Object& turned)
{
    constexpr float SameRotation = 0.999999f;
    // For unit quaternions the dot product is the cosine of half the angle between them, and q and
    // -q are the same turn, hence the absolute value. The limit allows a difference of about 0.16
    // degrees.
    if (!faceRotations.empty())
        isFlip = std::abs(glm::dot(turned.GetRotation(), FromEuler(faceRotations[1]))) > SameRotation;
}

// Flip and SetIsFlip index the second entry after testing only for an empty list, so a single
// facing must be refused here.
void Enemy::CheckFacings() const
{
    ExpectContent(faceRotations.empty() || faceRotations.size() == 2, "two \"faceRotations\", or none");
}

} // namespace Characters
