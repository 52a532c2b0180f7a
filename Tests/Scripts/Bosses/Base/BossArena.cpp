/*
 * Stages a fight with a minimal boss in a test room. A recipe becomes YAML, the YAML an object in
 * the level's content, and a retry then starts an attempt that has the boss in it. The lookups go
 * through the level manager to the attempt under way, so they need a finished Stage first.
 */
#include "Tests/Scripts/Bosses/Base/BossArena.h"

#include "Engine/Loading/Node.h"
#include "Engine/Loading/ObjectBuilder.h"
#include "Engine/Loading/TypeRegistry.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Tools/Driver/Bot.h"

#include <fmt/format.h>

using namespace Engine;
using Managers::LevelManager;

namespace BossTests {

// The hit is counted before the check, so kunaiHits grows even when a dead or invulnerable boss
// passes nothing on.
void TestBoss::AddDamage()
{
    ++kunaiHits;
    if (isDead || _boss->invulnerable)
        return;
    _boss->OnAddDamage();
}

void TestBoss::Flip(bool val)
{
    _boss->Flip(val);
}

// Needs a Boss component on the same object, since the pointer is used at once. The callback holds
// this object's address and counts each completed move in arrivals.
void TestBoss::OnCreate()
{
    Enemy::OnCreate();
    _boss = GetObject().GetComponent<Characters::EnemyProperties::Boss>();
    _boss->SetEnemy(*this);
    _boss->OnMoveComplete = [this] { ++arrivals; };
}

// The order is fixed: the boss's actions are cancelled before the base class handles the death,
// and OnDead comes after both.
void TestBoss::Die()
{
    _boss->CancelActions();
    Enemy::Die();
    _boss->OnDead();
}

void BossArena::Stage(const BossRecipe& recipe, Vec2 hero)
{
    Testing::Room room = Testing::Room::Dojo();
    room.hero = hero;
    // On a second Stage, emplace destroys the earlier arena before it builds the new one.
    _arena.emplace(room, FramesPerSecond);
    // The level was loaded before the test's own type was known: the boss joins its content now, and the attempt
    // starts again with it.
    TypeRegistry::Get().Add<TestBoss>();
    // This is the content of the level itself, not the currentDynamicObjects that GetBoss
    // searches; the retry below bridges the two.
    Object& content = LevelManager::Instance->currentLevel->dynamicObjects->GetObject();
    content.AddChild(ObjectBuilder::Build(Node::Parse(ToYaml(recipe), "TestBoss")));
    Retry();
}

TestBoss& BossArena::GetBoss()
{
    // Searched afresh on each call, because a retry rebuilds the boss: take the reference again
    // after one.
    auto* boss = LevelManager::Instance->currentDynamicObjects->GetObject().GetComponentBelow<TestBoss>();
    if (!boss)
        throw std::runtime_error("no boss in the level");
    return *boss;
}

Ui::Boss::BossHp& BossArena::GetBar()
{
    return *Find("Hud/Health").GetComponent<Ui::Boss::BossHp>();
}

Weapons::ShockWave& BossArena::GetRing()
{
    return *Find("Ring").GetComponent<Weapons::ShockWave>();
}

Object& BossArena::Find(std::string_view path)
{
    Object* found = &GetBoss().GetObject();
    // Takes one name per turn. For "Hud/Dial" the first slash is at 3, giving "Hud"; the search
    // goes on from 4, finds no further slash and stops at the length, 8, giving "Dial"; then 9 is
    // past the end. A missing child ends the walk early.
    for (std::size_t at = 0; found && at <= path.size();) {
        const std::size_t next = std::min(path.find('/', at), path.size());
        found = found->FindChild(path.substr(at, next - at));
        at = next + 1;
    }
    if (!found)
        throw std::runtime_error(fmt::format("nothing called {} below the boss", path));
    return *found;
}

Vec2 BossArena::GetRootPosition()
{
    return Vec2{GetBoss().GetObject().FindBelow("Root_M")->GetPosition()};
}

// A failed ASSERT leaves just this function, so a test that calls it still runs on, with the
// failure recorded.
void BossArena::Retry()
{
    Managers::GameManager::Instance->Retry();
    const auto canStart = [] {
        return std::ranges::count(Driver::Playtest::FindControls(), "Home/Play", &Driver::Control::name) > 0;
    };
    // A negative result means that the condition was not met in time. The tap waits until the
    // control is on offer, and the last wait hands the test a hero that can already play.
    ASSERT_GE(_arena->RunUntil(canStart, 5), 0);
    ASSERT_TRUE(_arena->GetGame().Tap("Home/Play"));
    ASSERT_GE(_arena->RunUntil(Driver::Bot::CanPlay, 5), 0);
}

// Each point is written twice: as a child object and as a path in movePoints. Three points give P0
// to P2 below Points, and the list "Points/P0, Points/P1, Points/P2".
std::string BossArena::ToYaml(const BossRecipe& recipe)
{
    std::string points;
    std::string names;
    for (std::size_t i = 0; i < recipe.points.size(); ++i) {
        points += fmt::format("      - {{name: P{}, at: [{}, {}]}}\n", i, recipe.points[i].x, recipe.points[i].y);
        names += fmt::format("{}Points/P{}", i ? ", " : "", i);
    }
    // Doubled braces come out as single ones. The hit points fill two places, the Boss component
    // and its Hud, which keeps them equal. The points' lines bring their own indent and line end,
    // so their placeholder stands at the start of the line, directly before the next child.
    return fmt::format(R"(name: Boss
tag: Enemy
layer: Enemy
components:
  - TestBoss:
      chest: Chest
      renderers: Model/Rig
      outlines: Model/Rig
      ragDollRig: Root_M
      faceRotations: [[0, 90, 0], [0, -90, 0]]
  - Boss:
      hp: {0}
      bossHp: Hud/Health
      countDownContainer: Hud/Dial
      countDownImage: Hud/Dial
      mainModel: Model
      rootBodyPart: Root_M
      movePoints: [{1}]
      disappearEffect: Vanish
      appearEffect: Arrive
      trailEffect: Trail
      shieldEffect: Bubble
      teleportSfx: [Bosses/Common/Sound/Teleport1.ogg, Bosses/Common/Sound/Teleport2.ogg]
      idleSfx: [Bosses/Common/Sound/Arrive1.ogg, Bosses/Common/Sound/Arrive2.ogg]
      hurtSfx: [Bosses/Common/Sound/Hurt1.ogg, Bosses/Common/Sound/Hurt2.ogg, Bosses/Common/Sound/Hurt3.ogg]
      dieSfx: [Bosses/Common/Sound/Die1.ogg, Bosses/Common/Sound/Die2.ogg]
  - CapsuleCollider: {{radius: 0.22, height: 0.95, center: [0, 0.475]}}
  - RigidBody: {{freedom: Upright}}
children:
  - {{name: Chest, at: [0, 0.48]}}
  - name: Points
    children:
{2}  - name: Model
    rotation: [0, 90, 0]
    children:
      - name: Rig
        components:
          - Animator: {{controller: Animations/HarmLessEnemy}}
          - MeshRenderer: {{model: Models/HarmLessEnemy}}
          - Outline
        children:
          - {{template: Rigs/Humanoid, rigPrefix: orvelk_3D_rig}}
  - {{template: Bosses/Common/Hud, name: Hud, hp: {0}, follow: Chest}}
  - {{template: Bosses/Common/Bubble, name: Bubble, at: [0, 0.48]}}
  - {{template: Bosses/Common/Vanish, name: Vanish, at: [0, 0.48]}}
  - {{template: Bosses/Common/Arrive, name: Arrive, at: [0, 0.48]}}
  - {{template: Bosses/Common/Trail, name: Trail, at: [0, 0.48]}}
  - {{template: Bosses/Common/ShockWave, name: Ring, at: [0, 0.1]}}
)",
                       recipe.hp, names, points);
}

} // namespace BossTests
