/*
 * Checks that a shield stops a kunai from the front only, and that a bearer who dies lets go of
 * it. Each case throws one real kunai in an arena, follows how far right it gets, and then looks
 * at the bearer, the zone and the shield. The hero stands to the left of the bearer in each case,
 * so facing left means facing him.
 */
#include "Scripts/Weapons/EnemyWeapons/Shield.h"

#include "Scripts/Characters/EnemyProperties/Shieldable.h"
#include "Scripts/Managers/LevelManager.h"
#include "Tests/Scripts/Properties/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace PropertiesTests {
namespace {

/// A slab in front of the body, up to the shoulders: it covers neither the head nor the back.
constexpr const char* ShieldKit = R"(  - name: Zone
    layer: Shield
    at: [0, 0, 0.32]
    components:
      - ShieldZone
      - BoxCollider: {from: [-0.5, 0.05], to: [0.5, 0.75], depth: 0.15}
  - name: Shield
    at: [0, 0.4, 0.3]
    components:
      - Shield
      - BoxCollider: {from: [-0.2, -0.3], to: [0.2, 0.3], depth: 0.05}
      - RigidBody: {freedom: Planar}
)";

DummyRecipe Bearer(Vec2 at, bool facingLeft)
{
    DummyRecipe recipe = DummyRecipe("ShieldDummy", at)
                             .Having("  - Shieldable: {shield: Shield, shieldZone: Zone}\n")
                             .Holding(ShieldKit);
    return facingLeft ? recipe : recipe.FacingRight();
}

TEST(Shield, TurnsTheKunaiFromTheFrontAndItsBearerDiesFromBehindOrAbove)
{
    struct Case {
        const char* name;
        Vec2 hero;
        Vec2 bearer;
        bool facingHero;
        bool dies;
    };
    // From the edge of the low ledge, over the shield at the head.
    constexpr Vec2 Ledge{-0.7f, 3.5f};
    for (const Case& each : {
             Case{"from the front", {-2, 0}, {1.5f, 0}, true, false},
             Case{"from behind", {-2, 0}, {1.5f, 0}, false, true},
             Case{"from above", Ledge, {2.3f, 0}, true, true},
         }) {
        SCOPED_TRACE(each.name);
        Testing::Room room = Testing::Room::Dojo();
        room.hero = each.hero;
        // Out of the way of the kunai, wherever it goes on.
        Stage stage(room, Vec2{1.2f, 7});
        const Vec2 place = each.bearer;
        Dummy& bearer = stage.Place(Bearer(place, each.facingHero));
        // Zone and shield are looked up before the throw, because a dropped shield moves out from
        // under the bearer and could no longer be found there.
        Object& zone = *bearer.GetObject().FindChild("Zone");
        auto& shield = *bearer.GetObject().FindChild("Shield")->GetComponent<Weapons::EnemyWeapons::Shield>();
        stage.RunFor(0.5f);
        ASSERT_TRUE(bearer.GetRigidBody()->IsKinematic()) << "the kunai does not shove a bearer off his feet";

        // At the head from above, at the chest otherwise.
        const Vec2 aimAt = place + Vec2{0, each.hero.y > 0 ? 0.85f : 0.45f};
        // The throw takes the offset from the hero's chest to the target. The shield covers
        // heights from 0.4 - 0.3 = 0.1 to 0.7, so a kunai at 0.45 meets it, and one at the head,
        // at 0.85, passes above.
        stage.GetArena().Throw(aimAt - stage.GetArena().GetChest());
        // Starts far to the left, so that the first frame's position replaces it.
        float furthest = -10;
        stage.RunFor(1.5f, [&] { furthest = std::max(furthest, stage.GetArena().GetKunaiPosition().x); });
        EXPECT_EQ(bearer.isDead, each.dies);
        if (!each.dies) {
            // The shield stands 0.3 in front of the bearer, at x = 1.2. A kunai that stays left of
            // 1.3 has not got past it to the body.
            EXPECT_LT(furthest, place.x - 0.2f) << "it glances off the shield";
            continue;
        }
        EXPECT_FALSE(zone.IsActiveSelf()) << "a dead man holds up no shield";
        EXPECT_TRUE(shield.isDrop);
        EXPECT_EQ(shield.GetObject().GetParent(), &Managers::LevelManager::Instance->currentDynamicObjects->GetObject())
            << "it lies in the level, apart from the body";
    }
}

} // namespace
} // namespace PropertiesTests
