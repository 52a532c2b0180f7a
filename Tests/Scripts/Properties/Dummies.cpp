/*
 * Test enemies that record what the property components ask of them, stamped with game time, so
 * that tests can compare when things happened. On creation a dummy hands itself to whichever
 * properties sit on the same object; those call back through the interface overrides, which append
 * a word to `steps`, and TimesOf reads the stamps back. Words are matched by exact text, so
 * overrides and tests must spell them alike. AddDummyTypes has to run before content names one of
 * these types.
 */
#include "Tests/Scripts/Properties/Dummies.h"

#include "Engine/Core/Clock.h"
#include "Engine/Loading/TypeRegistry.h"
#include "Scripts/Characters/EnemyProperties/Aimable.h"
#include "Scripts/Characters/EnemyProperties/Meleer.h"
#include "Scripts/Characters/EnemyProperties/Movable.h"
#include "Scripts/Characters/EnemyProperties/Ranger.h"
#include "Scripts/Characters/EnemyProperties/Shieldable.h"
#include "Scripts/Managers/LevelManager.h"

using namespace Engine;
using namespace Characters::EnemyProperties;

namespace PropertiesTests {
namespace {

// The fold runs `bind` once for each listed type, in the order given. A property that the object
// lacks comes back null and is skipped, so one list serves every dummy.
template <class... Property>
void BindAll(Characters::Enemy& enemy)
{
    const auto bind = [&](auto* property) {
        if (property)
            property->SetEnemy(enemy);
    };
    (bind(enemy.GetObject().GetComponent<Property>()), ...);
}

} // namespace

std::vector<double> Dummy::TimesOf(std::string_view what) const
{
    std::vector<double> times;
    for (const Step& step : steps) {
        if (step.what == what)
            times.push_back(step.when);
    }
    return times;
}

void Dummy::OnCreate()
{
    Enemy::OnCreate();
    BindAll<Movable, Shieldable, Meleer, Aimable, Ranger>(*this);
}

// The shield is dropped and running actions are cancelled before the base class handles the death.
// Each lookup may be null, since a dummy carries only some of these properties.
void Dummy::Die()
{
    Object& object = GetObject();
    if (auto* shieldable = object.GetComponent<Shieldable>())
        shieldable->DropShield();
    if (auto* meleer = object.GetComponent<Meleer>())
        meleer->CancelActions();
    if (auto* movable = object.GetComponent<Movable>())
        movable->CancelActions();
    Enemy::Die();
}

void Dummy::Note(std::string what)
{
    steps.push_back({std::move(what), Clock::Get().GetGameTime()});
}

Characters::Hero* Dummy::GetHero() const
{
    return Managers::LevelManager::Instance->currentHero.Get();
}

void RangedDummy::Describe(Schema<RangedDummy>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("shotDirection", &RangedDummy::shotDirection);
    schema.Field("windUp", &RangedDummy::windUp);
}

Vec3 RangedDummy::GetAttackDirection()
{
    // Zero stands for "no direction set": [0, 3, 0] gives [0, 1, 0] wherever the hero is, while
    // [0, 0, 0] aims from chest to chest. With no hero the result is zero, not a unit vector.
    if (shotDirection != Vec3{0})
        return Normalized(shotDirection);
    const Characters::Hero* hero = GetHero();
    return hero ? Normalized(hero->chest->GetPosition() - chest->GetPosition()) : Vec3{0};
}

Vec3 RangedDummy::GetCheckPosition()
{
    return chest->GetPosition();
}

Routine RangedDummy::OnStartAttack()
{
    // Noted before the wait, so the stamp marks the start of the wind-up and not its end.
    Note("wind-up");
    co_await Seconds(windUp);
}

Routine RangedDummy::OnDuringAttack()
{
    Note("throw");
    co_return;
}

Routine RangedDummy::OnFinishAttack()
{
    Note("follow-through");
    co_return;
}

bool RangedDummy::FlipCondition()
{
    Note("turn");
    const Characters::Hero* hero = GetHero();
    // Without a hero the present flip is returned, so nothing asks it to turn.
    return hero ? hero->GetObject().GetPosition().x < GetObject().GetPosition().x : isFlip;
}

void MeleeDummy::Describe(Schema<MeleeDummy>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("windUp", &MeleeDummy::windUp);
}

Routine MeleeDummy::OnStartAttack()
{
    Note("wind-up");
    co_await Seconds(windUp);
}

Routine MeleeDummy::OnDuringAttack()
{
    Note("blow");
    Characters::Hero* hero = GetHero();
    // The zone is checked at the blow, not at the wind-up, so a hero who has left in between
    // lives. The object must carry a Meleer.
    if (hero && GetObject().GetComponent<Meleer>()->inAttackZone)
        hero->SetDead();
    co_return;
}

Routine MeleeDummy::OnFinishAttack()
{
    Note("recovery");
    co_return;
}

void PatrolDummy::Describe(Schema<PatrolDummy>& schema)
{
    schema.Extends<Enemy>();
}

void PatrolDummy::OnMoveComplete()
{
    Note("leg");
}

void ShieldDummy::Describe(Schema<ShieldDummy>& schema)
{
    schema.Extends<Enemy>();
}

void AddDummyTypes()
{
    TypeRegistry::Get().AddAll<RangedDummy, MeleeDummy, PatrolDummy, ShieldDummy>();
}

} // namespace PropertiesTests
