#pragma once

#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Ui/Boss/BossHp.h"
#include "Scripts/Weapons/ShockWave.h"
#include "Tests/Support/Arena.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace BossTests {

/// The least boss there can be: it takes the kunai's hits through its Boss property, notes each return from a
/// teleport, and dies as every boss does.
class TestBoss final : public Characters::Enemy, public Characters::EnemyProperties::IBoss {
public:
    static void Describe(Engine::Schema<TestBoss>& schema) { schema.Extends<Characters::Enemy>(); }

    void AddDamage() override;
    void Flip(bool val) override;

    Characters::EnemyProperties::Boss& GetBoss() const { return *_boss; }

    int arrivals = 0;  ///< Runs of `OnMoveComplete`.
    int kunaiHits = 0; ///< Hits that reached it, ignored or not.

protected:
    void OnCreate() override;
    void Die() override;

private:
    Engine::Ref<Characters::EnemyProperties::Boss> _boss;
};

/// How the test boss is made: its hit points and its move points, from where it starts.
struct BossRecipe {
    int hp = 3;
    std::vector<Engine::Vec2> points{{1.5f, 0}, {-1.5f, 3.5f}, {2, 7}};
};

/// The arena's dojo room with the test boss in the level's own content, so that a retry rebuilds it.
class BossArena : public testing::Test {
public:
    static constexpr int FramesPerSecond = 60;

    /// The boss of the attempt under way, and its parts.
    static TestBoss& GetBoss();
    static Characters::EnemyProperties::Boss& GetProperty() { return GetBoss().GetBoss(); }
    static Ui::Boss::BossHp& GetBar();
    static Weapons::ShockWave& GetRing();
    /// Below the boss: "Hud/Dial" and so on.
    static Engine::Object& Find(std::string_view path);
    static Engine::Vec2 GetBossPosition() { return Engine::Vec2{GetBoss().GetObject().GetPosition()}; }
    static Engine::Vec2 GetRootPosition();

protected:
    /// Starts an attempt with the hero at `hero` and the boss as given.
    void Stage(const BossRecipe& recipe = {}, Engine::Vec2 hero = {-3, 0});

    Testing::Arena& Game() { return *_arena; }
    Characters::Hero& GetHero() const { return _arena->GetHero(); }

    void RunFor(float seconds, const std::function<void()>& eachFrame = {}) { _arena->RunFor(seconds, eachFrame); }
    /// Starts the next attempt from the lose screen's retry, and plays it.
    void Retry();

private:
    static std::string ToYaml(const BossRecipe& recipe);

    std::optional<Testing::Arena> _arena;
};

} // namespace BossTests
