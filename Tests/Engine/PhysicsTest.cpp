#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/World.h"
#include "Tests/Engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <optional>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

namespace EngineTests {
namespace {

/// Notes the notices that its object's colliders are given.
class Notices final : public Component {
public:
    std::vector<std::string> entered;
    std::vector<ContactPoint> points; ///< Of the first collision.

private:
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.GetObject().GetName()); }
    void OnCollisionEnter(const Collision& collision) override
    {
        entered.push_back(collision.other.GetObject().GetName());
        if (points.empty())
            points.assign(collision.points.begin(), collision.points.end());
    }
};

/// Writes down every notice of a contact that its object's colliders are given, steady ones counted.
class Told final : public Component {
public:
    std::vector<std::string> changes; ///< "enter Floor", "leave Zone", and so on, in order.
    std::map<std::string, int> stays; ///< Steps in touch, by the other's name.

private:
    void OnCollisionEnter(const Collision& collision) override { Note("enter", collision.other); }
    void OnCollisionStay(const Collision& collision) override { ++stays[collision.other.GetObject().GetName()]; }
    void OnCollisionExit(Collider* other) override { changes.push_back("leave " + Name(other)); }
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("leave", other); }
    void Note(const std::string& what, const Collider& other)
    {
        changes.push_back(what + " " + other.GetObject().GetName());
    }
    static std::string Name(const Collider* other) { return other ? other->GetObject().GetName() : "nothing"; }
};

/// Notes where the other body is, read as their first touch is told, and where a ray from above meets it then.
class Looks final : public Component {
public:
    std::optional<Vec3> seen;
    std::optional<RaycastHit> top;

private:
    void OnCollisionEnter(const Collision& collision) override
    {
        if (seen)
            return;
        seen = collision.other.GetObject().GetPosition();
        top = Engine::Physics::Raycast(*seen + Vec3{0, 2, 0}, {0, -1, 0}, MaskOf(collision.other.GetLayer()));
    }
};

class Physics : public EngineTest {
protected:
    Physics()
    {
        Write("Layers", R"(
type: LayerTable
layers: [Default, Wall, Body, Zone]
block:
  - [Wall, Body]
notice:
  - [Zone, Body]
  - [Zone, Zone]
)");
        Write("Wall", "name: Wall\nlayer: Wall\ncomponents: [BoxCollider]\n");
        Write("Zone", "name: Zone\nlayer: Zone\ncomponents: [BoxCollider: {trigger: true}]\n");
        Write("Ball", "name: Ball\nlayer: Body\ncomponents: [SphereCollider: {radius: 0.25}, RigidBody]\n");
        Write("Post", "name: Post\nlayer: Body\ncomponents: [SphereCollider: {radius: 0.25}]\n");
        Write("Cart", "name: Cart\nlayer: Body\ncomponents: [SphereCollider: {radius: 0.25}, "
                      "RigidBody: {kinematic: true}]\n");
        Write("Floor", "name: Floor\nlayer: Wall\ncomponents: [BoxCollider: {from: [-5, -1], to: [5, 0]}]\n");
        Start();
    }

    /// A placed template, renamed, at `at`, with a `Notices` of its own.
    Object& Put(const std::string& templateName, const std::string& name, const Vec3& at)
    {
        Object& object = Place(templateName);
        object.SetName(name);
        object.SetPosition(at);
        object.AddComponent<Notices>();
        return object;
    }

    static std::vector<std::string>& EnteredOf(Object& object) { return object.GetComponent<Notices>()->entered; }
};

TEST_F(Physics, ARayIgnoresTriggersAndTheColliderThatItStartsIn)
{
    Put("Wall", "Around", {0, 0, 0});
    Put("Zone", "Zone", {3, 0, 0});
    Put("Wall", "Far", {6, 0, 0});
    RunFrames(1);

    const auto hit = Engine::Physics::Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetObject().GetName(), "Far");
    EXPECT_NEAR(hit->point.x, 5.5f, 1e-3f);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-3f);

    // Nor does it find what lies on a layer that it does not look at, or behind it.
    EXPECT_FALSE(Engine::Physics::Raycast({0, 0, 0}, {1, 0, 0}, LayerTable::Get().GetMask({"Body"})));
    EXPECT_FALSE(Engine::Physics::Raycast({7, 0, 0}, {1, 0, 0}));
}

TEST_F(Physics, ASphereOverlapFindsTriggersAndSolidsAlike)
{
    Put("Zone", "Zone", {0, 0, 0});
    Put("Wall", "Wall", {2, 0, 0});
    Put("Post", "Post", {4, 0, 0});
    RunFrames(1);

    struct Case {
        Vec3 center;
        float radius;
        LayerMask layers;
        std::vector<std::string> found;
    };
    const LayerMask walls = LayerTable::Get().GetMask({"Wall"});
    const std::vector<Case> cases{
        {{0, 0, 0}, 0.1f, AllLayers, {"Zone"}}, {{1, 0, 0}, 0.6f, AllLayers, {"Zone", "Wall"}},
        {{1, 0, 0}, 0.6f, walls, {"Wall"}},     {{3, 0, 0}, 0.8f, AllLayers, {"Wall", "Post"}},
        {{3, 0, 0}, 0.1f, AllLayers, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("at {} within {}", each.center.x, each.radius));
        std::array<Collider*, 4> found{};
        const std::size_t count = Engine::Physics::OverlapSphere(each.center, each.radius, each.layers, found);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < count; ++i)
            names.push_back(found[i]->GetObject().GetName());
        EXPECT_THAT(names, UnorderedElementsAreArray(each.found));
    }
}

TEST_F(Physics, ATriggerNoticesTriggersKinematicBodiesAndCollidersMovedByTheirTransform)
{
    struct Case {
        const char* visitor;
        const char* templateName;
    };
    const Case cases[] = {{"another trigger", "Zone"}, {"a kinematic body", "Cart"}, {"a bare collider", "Post"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.visitor);
        Object& zone = Put("Zone", "Zone", {0, 0, 0});
        Object& visitor = Put(each.templateName, each.visitor, {4, 0, 0});
        RunFrames(5);
        EXPECT_THAT(EnteredOf(zone), IsEmpty());

        visitor.SetPosition({0.2f, 0, 0});
        RunFrames(5);
        EXPECT_THAT(EnteredOf(zone), ElementsAre(each.visitor));
        EXPECT_THAT(EnteredOf(visitor), ElementsAre("Zone"));

        zone.Destroy();
        visitor.Destroy();
        RunFrames(1);
    }
}

TEST_F(Physics, ATriggerThatGrowsNoticesWhatItReaches)
{
    Write("Bubble", "name: Bubble\nlayer: Zone\ncomponents: [SphereCollider: {trigger: true, radius: 0.5}]\n");
    Write("Holder", "name: Holder\n");
    const auto resize = [](Object& zone) { zone.SetLocalScale(Vec3{3.6f}); };
    // As a shock wave spreads.
    const auto growRadius = [](Object& bubble) { bubble.GetComponent<SphereCollider>()->radius = 1.8f; };
    const auto growParent = [](Object& bubble) { bubble.GetParent()->SetLocalScale(Vec3{3.6f}); };
    for (const auto& [name, templateName, grow] : {std::tuple{"scaled", "Zone", +resize},
                                                   {"radius", "Bubble", +growRadius},
                                                   {"parent scaled", "Bubble", +growParent}}) {
        SCOPED_TRACE(name);
        Object& holder = Place("Holder");
        Object& zone = Put(templateName, "Zone", {0, 0, 0});
        zone.SetParent(holder);
        Object& post = Put("Post", "Post", {2, 0, 0});
        RunFrames(5);
        EXPECT_THAT(EnteredOf(zone), IsEmpty());
        grow(zone);
        RunFrames(5);
        EXPECT_THAT(EnteredOf(zone), ElementsAre("Post"));
        EXPECT_THAT(EnteredOf(post), ElementsAre("Zone"));
        holder.Destroy();
        post.Destroy();
        RunFrames(1);
    }
}

TEST_F(Physics, AContactPointLiesOnTheOtherCollidersSurface)
{
    Object& floor = Put("Floor", "Floor", {0, 0, 0});
    Object& ball = Put("Ball", "Ball", {0.3f, 1, 0});
    CountFramesUntil([&] { return !EnteredOf(ball).empty(); }, 120);
    ASSERT_THAT(EnteredOf(ball), ElementsAre("Floor"));

    // The ball sees points on the floor's top, facing up; the floor sees points on the ball, facing out of it. The two
    // surfaces are still a few millimetres apart as they first touch.
    const auto& onFloor = ball.GetComponent<Notices>()->points;
    ASSERT_FALSE(onFloor.empty());
    for (const ContactPoint& point : onFloor) {
        EXPECT_NEAR(point.position.y, 0, 1e-3f);
        EXPECT_NEAR(point.normal.y, 1, 1e-3f);
    }
    const auto& onBall = floor.GetComponent<Notices>()->points;
    ASSERT_FALSE(onBall.empty());
    for (const ContactPoint& point : onBall) {
        EXPECT_NEAR(glm::distance(point.position, ball.GetPosition()), 0.25f, 1e-3f);
        EXPECT_NEAR(point.normal.y, -1, 1e-3f);
    }
}

TEST_F(Physics, ANoticeFindsABodyWhereTheStepLeftIt)
{
    // Bodies are put where a step left them only once something asks, and physics answers from where the step left
    // them. Read as it lands, a pose left where the frame before showed it would be a few centimetres high.
    Object& floor = Put("Floor", "Floor", {0, 0, 0});
    floor.AddComponent<Looks>();
    Put("Ball", "Ball", {0.3f, 1, 0});
    CountFramesUntil([&] { return floor.GetComponent<Looks>()->seen.has_value(); }, 120);
    const Looks& looks = *floor.GetComponent<Looks>();
    ASSERT_TRUE(looks.seen && looks.top);
    EXPECT_NEAR(looks.top->point.y - looks.seen->y, 0.25f, 1e-4f);
}

TEST_F(Physics, EachLandingIsNoticedThoughTheBodyRestedAndWasLiftedBetween)
{
    // Its component hears of landings only: resting and leaving go unheard, and must not deafen it to the next one.
    Put("Floor", "Floor", {0, 0, 0});
    Object& ball = Put("Ball", "Ball", {0, 1, 0});
    RunFrames(90);
    ASSERT_THAT(EnteredOf(ball), ElementsAre("Floor"));
    ball.SetPosition({0, 1, 0});
    RunFrames(90);
    EXPECT_THAT(EnteredOf(ball), ElementsAre("Floor", "Floor"));
}

TEST_F(Physics, EachContactIsToldOnceAsItBeginsAtEveryStepWhileItLastsAndOnceAsItEndsWhateverTheOthersDo)
{
    // Two balls come to rest on the floor; a zone passes over the first while the second is lifted and lands again.
    // Touches begin and end among others that go on, on either side of them in every order.
    Put("Floor", "Floor", {0, 0, 0});
    Object& first = Put("Ball", "First", {-2, 0.3f, 0});
    Object& second = Put("Ball", "Second", {2, 0.3f, 0});
    for (Object* ball : {&first, &second})
        ball->AddComponent<Told>();
    RunFrames(60);
    Object& zone = Put("Zone", "Zone", {-2, 0.3f, 0});
    RunFrames(10);
    second.SetPosition({2, 1, 0});
    RunFrames(10);
    zone.SetPosition({-2, 5, 0});
    RunFrames(60);

    const Told& resting = *first.GetComponent<Told>();
    EXPECT_THAT(resting.changes, ElementsAre("enter Floor", "enter Zone", "leave Zone"));
    EXPECT_GT(resting.stays.at("Floor"), 100);
    const Told& lifted = *second.GetComponent<Told>();
    EXPECT_THAT(lifted.changes, ElementsAre("enter Floor", "leave Floor", "enter Floor"));
}

TEST_F(Physics, ALooseBodyIsDrawnBackToThePlaneAndOthersNeverLeaveIt)
{
    Write("Sliding", "name: Sliding\nlayer: Body\ncomponents: [SphereCollider: {radius: 0.25}, "
                     "RigidBody: {freedom: Planar, useGravity: false}]\n");
    Write("Tumbling", "name: Tumbling\nlayer: Body\ncomponents: [SphereCollider: {radius: 0.25}, "
                      "RigidBody: {useGravity: false}]\n");
    Object& loose = Put("Tumbling", "Loose", {0, 0, 0});
    Object& planar = Put("Sliding", "Planar", {0, 3, 0});
    for (Object* object : {&loose, &planar})
        object->GetComponent<RigidBody>()->SetVelocity({0, 0, 4});
    float deepest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        deepest = std::max(deepest, std::abs(loose.GetPosition().z));
        EXPECT_EQ(planar.GetPosition().z, 0);
    }
    // It strays a little way, under its speed, and settles within the free play of the plane.
    EXPECT_GT(deepest, 0.15f);
    EXPECT_LT(deepest, 1);
    EXPECT_LT(std::abs(loose.GetPosition().z), 0.16f);
    EXPECT_LT(std::abs(loose.GetComponent<RigidBody>()->GetVelocity().z), 0.1f);
}

} // namespace
} // namespace EngineTests
