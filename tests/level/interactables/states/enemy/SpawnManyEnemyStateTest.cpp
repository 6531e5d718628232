// A spawner of several enemies fills its empty end points: all of them on
// entry, later only those whose enemy is gone, once its timer has run again.

#include "platform/engine/transform/Vector2.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/states/enemy/SpawnManyEnemyState.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "platform/engine/transform/Transform.h"
#include "tests/level/interactables/states/enemy/EnemySpawnFixture.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using platform::engine::Vector2;

// A position on the map plane (the depth belongs to the depth sorting).
Vector2 OnPlane(const platform::engine::Vector3& at) { return {at.x, at.y}; }

using level::SpawnManyEnemyState;

class SpawnManyEnemyStateTest : public EnemySpawnFixture {
protected:
    // A spawner at the origin, FloatParam0 4, end points at (3, 0), (0, 3) and (-3, 0).
    SpawnManyEnemyState& MakeSpawner(std::function<void(SpawnManyEnemyState&)> setup = {}) {
        auto& controller = MakeInteractable<level::ForwardStateController>(
            "Nest", {0, 0, 0},
            {Spawner<SpawnManyEnemyState>([setup](SpawnManyEnemyState& s, SceneObject&) {
                 s.BalanceSettings = Balanced(4);
                 s.SetResourcePrefab(Enemy());
                 s.ResourceDropSettings.StartPositionOffset = {0, 1, 0};
                 for (Vector3 at : {Vector3(3, 0, 0), Vector3(0, 3, 0), Vector3(-3, 0, 0)}) {
                     level::EndObjectSettings end;
                     end.Position = at;
                     s.ResourceDropSettings.EndObjects.push_back(end);
                 }
                 if (setup) setup(s);
             }),
             State<ProbeState>()});
        owner = &controller;
        return *dynamic_cast<SpawnManyEnemyState*>(controller.States[0]);
    }
    static SceneObject* At(SpawnManyEnemyState& s, int i) { return s.ResourceDropSettings.EndObjects[i].Resource.Get(); }
    static void Remove(SceneObject* enemy) { ControllerOf(enemy)->SafeDestroy(); }

    level::StateController* owner = nullptr;
};

TEST_F(SpawnManyEnemyStateTest, EntryFillsEveryEndPointAndARemovalRefillsOnlyThatOne) {
    Build();
    auto paths = Record<level::PathChangedSignal>();
    auto& nest = MakeSpawner();
    std::vector<SceneObject*> first{At(nest, 0), At(nest, 1), At(nest, 2)};
    for (SceneObject* enemy : first) {
        ASSERT_NE(enemy, nullptr);
        EXPECT_FALSE(enemy->activeSelf());
        EXPECT_EQ(OnPlane(enemy->transform().position()), Vector2(0, 1));  // the depth is the sorting's
    }
    EXPECT_TRUE(nest.IsResourceDrop);
    StepSeconds(0.6f, 0.05f);
    EXPECT_EQ(paths->size(), 1u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(first[i]->activeSelf());
        EXPECT_EQ(*MoverOf(first[i])->target, nest.GetEndResourceDropSettings(i));
    }
    EXPECT_EQ(nest.GetEndResourceDropSettings(7), Vector3(3, 0, 0));  // out of range: end point 0

    Remove(first[1]);
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_FLOAT_EQ(starts->front().CurrentTime, 4);
    EXPECT_FLOAT_EQ(starts->front().Timeout, 4);
    Step(1, 0.05f);
    Remove(first[2]);  // the timer restarts once per throw
    EXPECT_EQ(starts->size(), 1u);
    StepSeconds(3.8f, 0.05f);
    EXPECT_EQ(At(nest, 1), nullptr);
    StepSeconds(0.3f, 0.05f);
    ASSERT_NE(At(nest, 1), nullptr);
    ASSERT_NE(At(nest, 2), nullptr);
    EXPECT_EQ(At(nest, 0), first[0]);
    EXPECT_FALSE(At(nest, 1)->activeSelf());
    StepSeconds(0.6f, 0.05f);
    EXPECT_TRUE(At(nest, 1)->activeSelf());
    EXPECT_EQ(paths->size(), 2u);
}

TEST_F(SpawnManyEnemyStateTest, WithoutTheFirstDropTheDesignersEnemiesMarkTheEndPoints) {
    Build();
    auto& placed = SceneObject::Create("Placed");
    placed.transform().SetPosition({7, 7, 0});
    auto& nest = MakeSpawner([&placed](SpawnManyEnemyState& s) {
        s.AllowFirstDrop = false;
        s.ResourceDropSettings.EndObjects[2].Resource = &placed;
    });
    EXPECT_EQ(nest.GetEndResourceDropSettings(2), Vector3(7, 7, 0));
    EXPECT_EQ(At(nest, 0), nullptr);
    EXPECT_EQ(At(nest, 1), nullptr);
    EXPECT_EQ(At(nest, 2), &placed);
    EXPECT_EQ(Playing(*nest.GetAnimator()), "throw");  // the throw plays with nothing in it
}

TEST_F(SpawnManyEnemyStateTest, ARemovalDuringWorkDoesNotRestartButOneAfterTheWorkDoes) {
    Build();
    for (bool cancelled : {false, true}) {
        starts->clear();
        auto& nest = MakeSpawner();
        StepSeconds(0.6f, 0.05f);
        owner->OnInteractionStarted();
        Remove(At(nest, 0));
        EXPECT_TRUE(starts->empty()) << cancelled;
        if (cancelled) {
            owner->OnInteractionCancelled();
        } else {
            // The spawner stays current: its controller is told the work ended, not to step.
            nest.OnInteractionFinished(1);
        }
        Remove(At(nest, 1));
        EXPECT_EQ(starts->size(), 1u) << cancelled;
        EXPECT_FALSE(nest.IsResourceDrop) << cancelled;
    }
}

TEST_F(SpawnManyEnemyStateTest, ATaskHoldsTheTimerAndItsRemovalWithEnemiesOutFreesIt) {
    Build();
    auto& nest = MakeSpawner();
    StepSeconds(0.6f, 0.05f);
    auto task = TaskOn(*owner);
    LevelBus().Fire(level::TaskCreatedSignal{task});
    Remove(At(nest, 0));  // restarts the timer, but the task holds it
    StepSeconds(6, 0.05f);
    EXPECT_EQ(At(nest, 0), nullptr);
    EXPECT_TRUE(nest.IsTaskCreated());
    LevelBus().Fire(level::TaskRemovedSignal{task});
    EXPECT_FALSE(nest.IsTaskCreated());
    ASSERT_EQ(starts->size(), 2u);
    EXPECT_FLOAT_EQ(starts->back().CurrentTime, 4);

    // Removed while its enemies are out: still freed, so the next removal is heard.
    StepSeconds(4.1f, 0.05f);
    ASSERT_NE(At(nest, 0), nullptr);
    LevelBus().Fire(level::TaskCreatedSignal{task});
    LevelBus().Fire(level::TaskRemovedSignal{task});
    EXPECT_FALSE(nest.IsTaskCreated());
    EXPECT_EQ(starts->size(), 2u);
    StepSeconds(0.6f, 0.05f);
    Remove(At(nest, 2));
    StepSeconds(4.1f, 0.05f);
    EXPECT_NE(At(nest, 2), nullptr);

    nest.PauseTimer();
    Remove(At(nest, 1));
    StepSeconds(8, 0.05f);
    EXPECT_EQ(At(nest, 1), nullptr);
}

}  // namespace
}  // namespace states_test
