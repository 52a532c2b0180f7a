#include "Scripts/Characters/EnemyProperties/Quibbon.h"

#include "Engine/Core/Random.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"

#include <algorithm>

using namespace Engine;
using Weapons::EnemyWeapons::EnemyWeapon;

namespace Characters::EnemyProperties {
namespace {

/// Strong enough to throw a prop clear of the falling body, not across the room.
constexpr float PropPush = 5;

} // namespace

void Quibbon::Describe(Schema<Quibbon>& schema)
{
    schema.Field("animationType", &Quibbon::animationType);
    schema.Field("changeAnimations", &Quibbon::changeAnimations);
    schema.Field("waitTime", &Quibbon::waitTime).AtLeast(0);
    schema.Field("props", &Quibbon::props);
    schema.AfterLoad(&Quibbon::CheckContent);
}

void Quibbon::PlayRandomAnimations()
{
    CancelActions();
    if (const int count = CountVariants(); count > 0)
        enemy->ChangeAnimationState(Enemy::DrawVariant(*animationType, count), Character::UsualTransition);
}

Task Quibbon::PlayAnimations()
{
    CancelActions();
    const int count = CountVariants();
    if (count == 0)
        co_return;
    if (!changeAnimations) {
        enemy->ChangeAnimationState(Enemy::DrawVariant(*animationType, count), Character::UsualTransition);
        co_return;
    }
    while (enemy && !enemy->isDead) {
        const CancellationToken token = tokenSource->GetToken();
        co_await enemy->ChangeAndWaitAnimationState(Enemy::DrawVariant(*animationType, count), token,
                                                    Character::UsualTransition);
        // Even with no pause asked for, this lets a frame go by between two variants.
        if (enemy && !enemy->isDead)
            co_await Seconds(waitTime).Unless(token);
    }
}

void Quibbon::CancelActions()
{
    if (tokenSource)
        tokenSource->Cancel();
    tokenSource.emplace();
}

void Quibbon::OnDead()
{
    DismemberedProps();
}

int Quibbon::GetPropsCount() const
{
    return int(props.size());
}

void Quibbon::DismemberedRandomProps(int amount)
{
    const auto isWorn = [](const Ref<EnemyWeapon>& prop) { return prop && !prop->isDrop; };
    const int worn = int(std::ranges::count_if(props, isWorn));
    if (worn == 0)
        return;
    if (amount >= GetPropsCount()) {
        DismemberedProps();
        return;
    }
    for (int dropped = 0; dropped < std::min(amount, worn); ++dropped) {
        // Drawn over them all, and again while it names one that has fallen: each worn one is as likely.
        EnemyWeapon* prop = nullptr;
        while (!prop) {
            const Ref<EnemyWeapon>& drawn = props[std::size_t(Random::Get().Range(0, GetPropsCount() - 1))];
            if (isWorn(drawn))
                prop = drawn.Get();
        }
        KnockOff(*prop);
    }
}

void Quibbon::DismemberedProps()
{
    for (const Ref<EnemyWeapon>& prop : props) {
        if (prop && !prop->isDrop)
            KnockOff(*prop);
    }
}

void Quibbon::OnStart()
{
    // An enemy class binds it at its creation; a Quibbon beside any other enemy has nobody to dress.
    if (!enemy)
        return;
    for (const Ref<EnemyWeapon>& prop : props)
        prop->SetEnemy(*enemy);
}

int Quibbon::CountVariants() const
{
    return enemy && animationType ? enemy->CountVariants(*animationType) : 0;
}

void Quibbon::KnockOff(EnemyWeapon& prop) const
{
    prop.Drop();
    prop.AddAffect(PropPush);
}

void Quibbon::CheckContent() const
{
    ExpectContent(std::ranges::none_of(props, [](const Ref<EnemyWeapon>& prop) { return !prop; }),
                  "a prop for each entry of \"props\"");
    Enemy::CheckVariantNames(GetObject(), animationType);
}

} // namespace Characters::EnemyProperties
