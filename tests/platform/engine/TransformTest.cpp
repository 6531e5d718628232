/*
 * Checks the vector and rotation arithmetic, then how transforms combine through parents: world
 * and local poses, reparenting, activity, and the two ways to notice movement, the hasChanged flag
 * and TransformWatch. Most expected poses are small enough to work out by hand and are compared
 * through Near, which allows for rounding. The scene objects are made fresh in each test.
 */
#include "EngineTestSupport.h"

#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/transform/Quaternion.h"
#include "platform/engine/transform/TransformWatch.h"
#include "platform/engine/scene/Scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace platform::engine;
using engine_test::EngineTest;

namespace {

class TransformTest : public EngineTest {};

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // The tolerance limits the distance between the two points, not the difference on each axis.
    // Returning an AssertionResult lets a failed EXPECT_TRUE print both vectors.
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not near " << expected;
}

TEST(VectorMath, EqualityIsBySquaredDistanceAndPlaneDistanceIgnoresZ) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.001f, 2, 3));
    EXPECT_EQ(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.500001f));
    // The x and y differences are 3 and 4, which gives 5. With the z difference of 12 the full
    // distance would be 13.
    EXPECT_FLOAT_EQ(Vector3::Distance2D({0, 0, 5}, {3, 4, -7}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({0, 0, 0}, {0, 0, 2}), 2.0f);
    EXPECT_EQ(Vector2(Vector3(1, 2, 9)), Vector2(1, 2));
}

TEST(VectorMath, EulerAnglesRoundTripInTheHostOrder) {
    const Vector3 cases[] = {{0, 0, 90}, {0, 0, 270}, {30, 0, 0}, {0, 45, 0}, {10, 20, 30}, {80, 200, 15}};
    for (const Vector3& euler : cases) {
        Quaternion q = Quaternion::Euler(euler);
        EXPECT_TRUE(Near(q.eulerAngles(), euler, 2e-3f)) << euler;
        // Compares the rotations as well, so the reported angles must rebuild the same quaternion
        // and not merely look like the input.
        EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q);
    }
    // A negative angle comes back as its positive equivalent, so code that reads angles must
    // expect 270 and not -90.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, -90).eulerAngles(), {0, 0, 270}, 2e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0}));
    // z first, then x: (1,0,0) -> (0,1,0) -> (0,0,1)
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3(1, 0, 0), {0, 0, 1}));
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    SceneObject& child = SceneObject::Create("child");
    // False keeps the child's local pose and lets its world pose follow the new parent.
    child.SetParent(&parent, false);
    child.transform().SetLocalPosition({1, 0, 0});

    // The parent applies scale, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turns
    // to (0, 2, 0) and moves to (10, 2, 0).
    EXPECT_TRUE(Near(child.transform().position(), {10, 2, 0}));
    EXPECT_TRUE(Near(child.transform().eulerAngles(), {0, 0, 90}, 2e-3f));
    EXPECT_TRUE(Near(child.transform().lossyScale(), {2, 2, 1}));
    EXPECT_TRUE(Near(parent.transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0}));

    // A world position is converted back through the parent: (8, 0, 5) minus (10, 0, 0) is (-2, 0,
    // 5), turned back by 90 degrees it is (0, 2, 5), and divided by the scale (2, 2, 1) it is (0,
    // 1, 5).
    child.transform().SetPosition({8, 0, 5});
    EXPECT_TRUE(Near(child.transform().localPosition(), {0, 1, 5}));
    EXPECT_TRUE(Near(child.transform().position(), {8, 0, 5}));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().SetLocalPosition({5, 5, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    SceneObject& kept = SceneObject::Create("kept");
    kept.transform().SetLocalPosition({1, 1, 0});
    kept.SetParent(&parent, true);
    EXPECT_TRUE(Near(kept.transform().position(), {1, 1, 0}));
    // To stay at world (1, 1, 0) under a parent at 5 with scale 2, the local value becomes (1 - 5)
    // / 2 = -2 on x and y.
    EXPECT_TRUE(Near(kept.transform().localPosition(), {-2, -2, 0}));
    EXPECT_TRUE(Near(kept.transform().lossyScale(), {1, 1, 1}));

    SceneObject& local = SceneObject::Create("local");
    local.transform().SetLocalPosition({1, 1, 0});
    local.transform().SetParent(&parent.transform(), false);
    // The local pose is kept this time, so the object moves in the world to 5 + 2 * 1 = 7 on x and
    // y.
    EXPECT_TRUE(Near(local.transform().position(), {7, 7, 0}));

    // Without the second argument SetParent keeps the world pose, and the object becomes a root of
    // the active scene.
    local.SetParent(nullptr);
    EXPECT_TRUE(Near(local.transform().position(), {7, 7, 0}));
    EXPECT_EQ(local.scene(), Scenes::GetActiveScene());
}

TEST_F(TransformTest, ParentingBelowItselfIsRefused) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child");
    child.SetParent(&parent);
    // Either call would close a loop in the hierarchy. Both throw and leave the existing link
    // between the two as it was.
    EXPECT_THROW(parent.SetParent(&child), EngineException);
    EXPECT_THROW(parent.SetParent(&parent), EngineException);
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesAndBack) {
    SceneObject& inactive = SceneObject::Create("inactive");
    inactive.SetActive(false);
    SceneObject& object = SceneObject::Create("object");
    AddProbe(object, "P");
    // Drops whatever adding the probe recorded, so that the list below holds only what the
    // reparenting causes. Awake is not among it, as the object has already woken.
    journal.clear();
    object.SetParent(&inactive);
    EXPECT_FALSE(object.activeInHierarchy());
    object.SetParent(nullptr);
    EXPECT_TRUE(object.activeInHierarchy());
    EXPECT_THAT(journal, ::testing::ElementsAre("P.OnDisable", "P.OnEnable"));
}

TEST_F(TransformTest, HasChangedFollowsOwnAndAncestorChangesUntilCleared) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child");
    child.SetParent(&parent);
    // A transform starts out flagged as changed, so both flags are cleared before the real checks.
    EXPECT_TRUE(child.transform().hasChanged());
    child.transform().SetHasChanged(false);
    parent.transform().SetHasChanged(false);
    EXPECT_FALSE(child.transform().hasChanged());

    parent.transform().SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(child.transform().hasChanged());
    // Each transform has its own flag: clearing the child's leaves the parent's set.
    child.transform().SetHasChanged(false);
    EXPECT_FALSE(child.transform().hasChanged());
    EXPECT_TRUE(parent.transform().hasChanged());

    child.transform().SetLocalEulerAngles({0, 0, 10});
    EXPECT_TRUE(child.transform().hasChanged());
}

}  // namespace

namespace {

// A group's question is quiet for moves elsewhere and sees each way a member
// can move: its own pose, its parent's, an ancestor's, and a new parent.
TEST_F(TransformTest, AGroupWatchSeesEveryWayAMemberMovesAndNothingElse) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& group = SceneObject::Create("group");
    group.SetParent(&root);
    SceneObject& a = SceneObject::Create("a");
    a.SetParent(&group);
    SceneObject& b = SceneObject::Create("b");
    b.SetParent(&group);
    SceneObject& elsewhere = SceneObject::Create("elsewhere");
    const std::vector<const Transform*> members{&a.transform(), &b.transform()};

    std::uint64_t stamp = Transform::ChangeCounter();
    // The answer is true although nothing moved after the stamp was taken. This first question is
    // therefore asked outside quietAfter, where it would spoil the first case.
    EXPECT_TRUE(TransformWatch::AnyMovedSince(members, stamp));  // the first question finds the parents
    // Returns true when the change did not count as a move of the group. The stamp is taken just
    // before the change, so movement from earlier cases is not seen again.
    const auto quietAfter = [&](const std::function<void()>& change) {
        stamp = Transform::ChangeCounter();
        change();
        const bool moved = TransformWatch::AnyMovedSince(members, stamp);
        stamp = Transform::ChangeCounter();
        return !moved;
    };
    EXPECT_TRUE(quietAfter([&] { elsewhere.transform().SetLocalPosition({1, 0, 0}); }));
    EXPECT_TRUE(quietAfter([&] { SceneObject::Create("new").transform().SetLocalPosition({2, 0, 0}); }));
    EXPECT_FALSE(quietAfter([&] { b.transform().SetLocalPosition({0, 1, 0}); }));
    EXPECT_FALSE(quietAfter([&] { group.transform().SetLocalEulerAngles({0, 0, 90}); }));
    // The root is two levels above the members, so the watch has to look further than the direct
    // parent.
    EXPECT_FALSE(quietAfter([&] { root.transform().SetLocalScale({2, 2, 1}); }));
    EXPECT_FALSE(quietAfter([&] { a.SetParent(&elsewhere); }));
    // The same kind of move was quiet in the first case. It counts now because the watch follows
    // the member's current parent, not the one it had at the start.
    EXPECT_FALSE(quietAfter([&] { elsewhere.transform().SetLocalPosition({3, 0, 0}); }));  // a's parent now
    EXPECT_FALSE(quietAfter([&] { group.transform().SetLocalPosition({0, 5, 0}); }));  // b is still there
    // A reported move does not linger: with nothing changed since the stamp, the answer is quiet
    // again.
    EXPECT_TRUE(quietAfter([] {}));
}

}  // namespace
