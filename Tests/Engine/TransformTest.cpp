/*
 * Checks how a tree of objects turns local poses into poses in the world and back, with worked
 * positions for moves, turns, scales and changes of parent. Poses are often asked for before a
 * change as well as after it, so that an answer kept from earlier and not renewed would show. The
 * later tests place an object directly in the world, either at once with SetPlace or through a
 * placer that is asked only when the place is needed. Those compare two equal trees, one placed
 * each way, and demand exactly the same results.
 */
#include "Engine/Scene/Object.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

// Compares by distance, so one tolerance covers the three axes; it serves for scales as well as
// positions. The actual vector is printed because the failure itself would show only a distance.
void ExpectNear(const Vec3& actual, const Vec3& expected)
{
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-5f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Transforms, ParentingKeepsThePlaceInTheWorld)
{
    Object root;
    Object& frame = root.AddChild(std::make_unique<Object>());
    frame.SetLocalPose({{2, 1, 0}, FromEuler({0, 0, 90}), Vec3{2}});
    Object& other = root.AddChild(std::make_unique<Object>());
    other.SetLocalPosition({-5, 0, 0});
    Object& thing = root.AddChild(std::make_unique<Object>());
    const Quat turn = FromEuler({0, 0, 30});
    thing.SetLocalPose({{3, 4, 0}, turn, Vec3{1}});

    // Moves from one parent to another and back, so the local pose is worked out anew each time.
    // Under `frame`, (3, 4) is (1, 3) from its origin, turned back a quarter to (3, -1) and halved
    // to (1.5, -0.5).
    for (Object* parent : {&frame, &other, &frame}) {
        thing.SetParent(*parent);
        ExpectNear(thing.GetPosition(), {3, 4, 0});
        EXPECT_NEAR(glm::dot(thing.GetRotation(), turn), 1, 1e-5f);
        EXPECT_NEAR(glm::length(thing.GetPose().scale - Vec3{1}), 0, 1e-5f);
    }
}

TEST(Transforms, AChildFollowsEveryAncestor)
{
    Object top;
    Object& middle = top.AddChild(std::make_unique<Object>());
    Object& bottom = middle.AddChild(std::make_unique<Object>());
    bottom.SetLocalPosition({1, 0, 0});
    // Asked before anything moves, so that the moves below have an earlier answer to replace.
    ExpectNear(bottom.GetPosition(), {1, 0, 0});

    top.SetLocalPosition({0, 5, 0});
    ExpectNear(bottom.GetPosition(), {1, 5, 0});
    top.SetLocalRotation(FromEuler({0, 0, 90}));
    // The quarter turn takes the child's (1, 0) to (0, 1), which is added to the top's (0, 5).
    // With the middle three times the size, it becomes (0, 3) and lands on (0, 8).
    ExpectNear(bottom.GetPosition(), {0, 6, 0});
    middle.SetLocalScale(Vec3{3});
    ExpectNear(bottom.GetPosition(), {0, 8, 0});

    // Setting a place in the world has to go back through the ancestors' move, turn and scale to
    // find the local position.
    bottom.SetPosition({7, 7, 0});
    ExpectNear(bottom.GetPosition(), {7, 7, 0});
}

TEST(Transforms, TheScaleInTheWorldFollowsEveryAncestorWhateverWasAskedBefore)
{
    Object top;
    Object& middle = top.AddChild(std::make_unique<Object>());
    Object& bottom = middle.AddChild(std::make_unique<Object>());
    Object elsewhere;
    elsewhere.SetLocalScale(Vec3{5});
    // A move leaves the scale known below it, and a resize above must still reach the bottom afterwards.
    const std::vector<std::pair<std::function<void()>, Vec3>> steps{
        {[&] { middle.SetLocalScale(Vec3{2}); }, Vec3{2}},
        {[&] {
             top.SetLocalPosition({0, 5, 0});
             middle.SetLocalScale(Vec3{3});
         },
         Vec3{3}},
        {[&] {
             middle.SetLocalPlace({1, 0, 0}, FromEuler({0, 0, 90}));
             top.SetLocalScale(Vec3{2});
         },
         Vec3{6}},
        {[&] {
             bottom.SetLocalRotation(FromEuler({0, 0, 45}));
             middle.SetParent(elsewhere);
             // The middle keeps its scale of 6 in the world when it goes under a parent of scale
             // 5, so its local scale becomes 6 / 5 = 1.2. With the parent back at 1, that 1.2 is
             // what reaches the bottom.
             elsewhere.SetLocalScale(Vec3{1});
         },
         Vec3{1.2f}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // Asks both ways before the step, so the scale is already worked out when the step changes
        // it. Both ways of asking must agree before and after.
        ExpectNear(bottom.GetScale(), bottom.GetPose().scale);
        steps[i].first();
        ExpectNear(bottom.GetScale(), steps[i].second);
        ExpectNear(bottom.GetPose().scale, steps[i].second);
    }
}

TEST(Transforms, APlaceInTheWorldIsKeptAsTheLocalPoseUnderTheParentWhateverIsAskedAndWhenever)
{
    const Quat turn = FromEuler({0, 0, 30});
    // Under a parent at (2, 1), turned a quarter and twice the size, (5, 5) in the world is (2, -1.5) from it.
    const Vec3 local{2, -1.5f, 0};
    const std::vector<std::pair<const char*, std::function<void(Object&)>>> asks{
        {"nothing", [](Object&) {}},
        {"its local pose", [](Object& bone) { bone.GetLocalPose(); }},
        {"its pose in the world", [](Object& bone) { bone.GetPose(); }},
        {"the pose below it", [](Object& bone) { bone.GetChildren()[0]->GetPose(); }},
    };
    for (const auto& [asked, ask] : asks) {
        SCOPED_TRACE(asked);
        Object top;
        top.SetLocalPose({{2, 1, 0}, FromEuler({0, 0, 90}), Vec3{2}});
        Object& bone = top.AddChild(std::make_unique<Object>());
        // Half the size under a parent of twice the size is 1 in the world, so the tip lies
        // exactly one unit from the bone.
        bone.SetLocalScale(Vec3{0.5f});
        Object& tip = bone.AddChild(std::make_unique<Object>());
        tip.SetLocalPosition({1, 0, 0});
        // Works out both poses before the placing, so that one left over from here would be caught
        // below.
        bone.GetPose();
        tip.GetPose();

        // The mark stands for this placing. It still holds after the parent moves and after the
        // asks, and stops holding once the bone's own scale is set.
        const std::uint32_t placing = bone.SetPlace({5, 5, 0}, turn);
        ask(bone);
        ExpectNear(bone.GetPosition(), {5, 5, 0});
        ExpectNear(tip.GetPosition(), Vec3{5, 5, 0} + turn * Vec3{1, 0, 0});
        ask(bone);
        // Moves the parent by (-2, -1), which carries the bone from (5, 5) to (3, 4) while its
        // local position stays the same. The asks before and after must make no difference to
        // that.
        top.SetLocalPosition({0, 0, 0});
        ask(bone);
        ExpectNear(bone.GetLocalPosition(), local);
        ExpectNear(bone.GetPosition(), {3, 4, 0});
        // A quaternion and its negative are the same turn, so the sign of the product does not
        // matter.
        EXPECT_NEAR(std::abs(glm::dot(bone.GetRotation(), turn)), 1, 1e-5f);
        ExpectNear(tip.GetPosition(), Vec3{3, 4, 0} + turn * Vec3{1, 0, 0});
        EXPECT_TRUE(bone.IsStillPlaced(placing));

        // What is set afterwards starts from the local pose it was placed at.
        bone.SetLocalScale(Vec3{1});
        EXPECT_FALSE(bone.IsStillPlaced(placing));
        ExpectNear(bone.GetLocalPosition(), local);
        ExpectNear(tip.GetPosition(), Vec3{3, 4, 0} + turn * Vec3{2, 0, 0});
    }
}

TEST(Transforms, APlacedOneMovedToAnotherParentKeepsWhereTheFirstOneTookItSince)
{
    Object top;
    top.SetLocalPose({{2, 1, 0}, FromEuler({0, 0, 90}), Vec3{2}});
    Object elsewhere;
    elsewhere.SetLocalPosition({-5, 0, 0});
    Object& bone = top.AddChild(std::make_unique<Object>());
    bone.SetPlace({5, 5, 0}, NoRotation);
    top.SetLocalPosition({0, 0, 0});
    // By now the parent has carried the bone to (3, 4), and that is the place to keep, not the (5,
    // 5) it was given. From the new parent at (-5, 0) it is (8, 4).
    bone.SetParent(elsewhere);
    ExpectNear(bone.GetPosition(), {3, 4, 0});
    ExpectNear(bone.GetLocalPosition(), {8, 4, 0});
}

/// Gives the place that it was made with, and counts the times that it was asked.
class FixedPlacer final : public Transform::Placer {
public:
    explicit FixedPlacer(const Pose& place) : _place(place) {}
    Pose FindPlace(const Pose& /*above*/) override
    {
        ++asked;
        return _place;
    }

    // Lets a test tell a place worked out once from one worked out again or not at all.
    int asked = 0;

private:
    Pose _place;
};

/// A turned and scaled parent, a bone under it with a tip of its own, and another top beside them.
struct Tree {
    // Ends by asking for the tip's pose, so a placing of the bone has to undo an answer that is
    // already known.
    Tree()
    {
        top.SetLocalPose({{2, 1, 0}, FromEuler({0, 0, 90}), Vec3{2}});
        elsewhere.SetLocalPosition({-5, 0, 0});
        bone.SetLocalScale(Vec3{0.5f});
        tip.SetLocalPosition({1, 0, 0});
        tip.GetPose();
    }

    Object top;
    Object elsewhere;
    // The parents must be declared above their children, because these initializers run in order
    // of declaration and add to an object that has to exist already.
    Object& bone = top.AddChild(std::make_unique<Object>());
    Object& tip = bone.AddChild(std::make_unique<Object>());
};

// Compares exactly, without a tolerance: a place found later must give the very same numbers as
// one set at once.
void ExpectSame(const Pose& actual, const Pose& expected)
{
    EXPECT_EQ(actual.position, expected.position);
    EXPECT_EQ(actual.rotation, expected.rotation);
    EXPECT_EQ(actual.scale, expected.scale);
}

TEST(Transforms, APlaceLeftToItsPlacerIsTheOneGivenAtOnceWhateverIsAskedOrChangedFirst)
{
    const Pose place{{5, 5, 0}, FromEuler({0, 0, 30})};
    const std::vector<std::pair<const char*, std::function<void(Tree&)>>> firsts{
        {"its pose in the world", [](Tree& tree) { tree.bone.GetPose(); }},
        {"its local pose", [](Tree& tree) { tree.bone.GetLocalPose(); }},
        {"the pose below it", [](Tree& tree) { tree.tip.GetPose(); }},
        {"a move of its parent",
         [](Tree& tree) {
             tree.top.SetLocalPosition({0, 0, 0});
         }},
        {"a scale of its own", [](Tree& tree) { tree.bone.SetLocalScale(Vec3{1}); }},
        {"another parent", [](Tree& tree) { tree.bone.SetParent(tree.elsewhere); }},
        {"a move elsewhere",
         [](Tree& tree) {
             tree.elsewhere.SetLocalPosition({0, 7, 0});
         }},
    };
    for (const auto& [first, change] : firsts) {
        SCOPED_TRACE(first);
        // Declared ahead of the trees, so it outlives the one that is left to ask it.
        FixedPlacer placer(place);
        Tree now;
        Tree later;
        const std::uint32_t mark = now.bone.SetPlace(place.position, place.rotation);
        // Leaving the place to a placer counts as a placing just as SetPlace does, so two trees
        // with the same past give the same mark.
        EXPECT_EQ(later.bone.PlaceLater(placer), mark);
        change(now);
        change(later);
        // Then the rest, in an order that would catch a pose worked out from one that was out of date.
        later.top.SetLocalRotation(FromEuler({0, 0, 45}));
        now.top.SetLocalRotation(FromEuler({0, 0, 45}));
        ExpectSame(later.tip.GetPose(), now.tip.GetPose());
        ExpectSame(later.bone.GetLocalPose(), now.bone.GetLocalPose());
        ExpectSame(later.bone.GetPose(), now.bone.GetPose());
        // Compared between the trees and not with a fixed answer, since some of the first changes,
        // such as a scale of the bone's own, end the placing.
        EXPECT_EQ(later.bone.IsStillPlaced(mark), now.bone.IsStillPlaced(mark));
        EXPECT_EQ(later.bone.CountEdits(), now.bone.CountEdits());
        // However many poses were asked for, the placer worked out its place a single time.
        EXPECT_EQ(placer.asked, 1);
    }
}

TEST(Transforms, APlaceLeftToItsPlacerAndGivenAgainInAWalkIsNeverWorkedOut)
{
    // As after a step and then between two: each bone is placed again, parents first, before anything looks.
    FixedPlacer above({{1, 2, 0}, FromEuler({0, 0, 10})});
    FixedPlacer below({{5, 5, 0}, FromEuler({0, 0, 30})});
    Tree now;
    Tree later;
    {
        // A walk lasts as long as this object, so the braces end the first one before the second
        // begins.
        const Transform::Walk walk;
        later.bone.PlaceLater(above);
        later.tip.PlaceLater(below);
    }
    const auto placeAgain = [](Tree& tree) {
        const Transform::Walk walk;
        // The bone comes before its tip, since a place below is turned into a local pose under the
        // parent's new one.
        tree.bone.SetPlace({3, 3, 0}, FromEuler({0, 0, 20}));
        tree.tip.SetPlace({4, 6, 0}, FromEuler({0, 0, 40}));
    };
    placeAgain(now);
    placeAgain(later);
    ExpectSame(later.tip.GetPose(), now.tip.GetPose());
    ExpectSame(later.tip.GetLocalPose(), now.tip.GetLocalPose());
    // Neither count can go below zero, so a sum of 0 means that neither placer was asked.
    EXPECT_EQ(above.asked + below.asked, 0);
}

} // namespace
