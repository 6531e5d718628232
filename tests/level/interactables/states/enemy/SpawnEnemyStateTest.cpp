// A spawner throws one enemy at a time, holds its timer while the enemy
// lives or a task is on it, and finishes an unreleased enemy with its work.

#include "platform/engine/transform/Vector2.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/states/enemy/SpawnEnemyState.h"
#include "level/interactables/states/enemy/SpawnEnemyWithCustomComponentState.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/transform/Transform.h"
#include "tests/level/interactables/states/enemy/EnemySpawnFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <type_traits>

namespace states_test {
namespace {

using platform::engine::Vector2;

// A position on the map plane (the depth belongs to the depth sorting).
Vector2 Plane(const platform::engine::Vector3& at) { return {at.x, at.y}; }

using level::SpawnEnemyState;
using ::testing::HasSubstr;

// The spawners here have one end point each. Times are chosen around two marks: the "spawn" event
// at 0.5 s of the throw and the period of 10 s from FloatParam0.
class SpawnEnemyStateTest : public EnemySpawnFixture {
protected:
    // A spawner at (2, 1) throwing from (1, 0.5) to (3, 0) around itself, FloatParam0 10.
    template <class T = SpawnEnemyState>
    T& MakeSpawner(std::type_identity_t<std::function<void(T&, SceneObject&)>> setup = {}, const std::string& name = "Den",
                   const Vector3& scale = {1, 1, 1}) {
        // The parameter type is wrapped in std::type_identity_t, which keeps it out of template
        // deduction. A plain lambda can therefore be passed, and T comes from the default or from
        // an explicit argument.
        auto& controller = MakeInteractable<level::ForwardStateController>(
            name, {2, 1, 0},
            {Spawner<T>([setup](T& s, SceneObject& object) {
                 s.BalanceSettings = Balanced(10);
                 s.SetResourcePrefab(Enemy());
                 s.ResourceDropSettings.StartDropPosition = {1, 0.5f, 0};
                 s.ResourceDropSettings.EndDropPosition = {3, 0, 0};
                 s.AudioSettings.Special1 = "roar";
                 s.IsForceSpawnOnStart = true;
                 // Runs after the defaults above, so a test can override any of them, for example
                 // turn the forced first throw off.
                 if (setup) setup(s, object);
             }),
             State<ProbeState>()},
            [scale](level::ForwardStateController&, SceneObject& root) { root.transform().SetLocalScale(scale); });
        // Follows the spawner made last. After a second MakeSpawner call in one test, work
        // reported through owner goes to the second spawner, not the first.
        owner = &controller;
        // State 0 is the spawner. The probe after it gives the controller somewhere to step when
        // the work is finished.
        return *dynamic_cast<T*>(controller.States[0]);
    }

    // Null until MakeSpawner has run.
    level::StateController* owner = nullptr;
};

TEST_F(SpawnEnemyStateTest, AForcedSpawnerThrowsOnTheFirstFrameAndReleasesOnTheThrowEvent) {
    Build();
    // The second round gives the root a scale of -1 in x, which must flip the start offset and
    // nothing else.
    for (bool mirrored : {false, true}) {
        const std::string name = mirrored ? "Mirrored" : "Plain";
        // The recorder outlives a round, so it is emptied to let the size check below count this
        // round's throw alone.
        spawns->clear();
        auto& den = MakeSpawner({}, name, mirrored ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
        EXPECT_EQ(den.Resource.Get(), nullptr) << name;  // the entry's drop is swallowed
        Step(1, 0.05f);
        SceneObject* enemy = den.Resource.Get();
        ASSERT_NE(enemy, nullptr) << name;
        EXPECT_TRUE(den.IsResourceDrop);
        // The enemy already exists while the throw plays, but it stays inactive until the event
        // releases it.
        EXPECT_FALSE(enemy->activeSelf());
        // With no parent and a scale of 1, the enemy does not take over the mirrored scale of its
        // spawner.
        EXPECT_EQ(enemy->transform().parent(), nullptr);
        EXPECT_EQ(enemy->transform().localScale(), Vector3(1, 1, 1));
        // On the map plane: the depth is the depth sorting's.
        EXPECT_EQ(Plane(enemy->transform().position()), Vector2(mirrored ? 1.0f : 3.0f, 1.5f)) << name;
        ASSERT_EQ(spawns->size(), 1u);
        // The signal pairs the enemy's controller with the spawner's controller. It has already
        // been fired here, although the enemy is not released yet.
        EXPECT_EQ(spawns->front().EnemyData->Enemy, ControllerOf(enemy));
        EXPECT_EQ(spawns->front().EnemyData->Spawner, owner);
        EXPECT_EQ(Playing(*den.GetAnimator()), "throw");

        // The throw started in the single step before, so at most 0.45 s of it have played and the
        // event at 0.5 s is still ahead. The next 0.2 s cross it.
        StepSeconds(0.4f, 0.05f);
        EXPECT_FALSE(enemy->activeSelf());
        StepSeconds(0.2f, 0.05f);
        EXPECT_TRUE(enemy->activeSelf());
        EXPECT_TRUE(den.IsReleased());
        ASSERT_TRUE(MoverOf(enemy)->target.has_value());
        // The target is 2 + 3 = 5 and 1 + 0 = 1. A mirrored offset would have given x = -1.
        EXPECT_EQ(Plane(*MoverOf(enemy)->target), Vector2(5, 1)) << name;  // the end offset is never mirrored
        EXPECT_THAT(Clips(), ::testing::Contains("roar"));
        // Together with the 0.6 s before, this passes the throw's length of 1 s, so the skeleton
        // has returned to idle.
        StepSeconds(0.6f, 0.05f);
        EXPECT_EQ(Playing(*den.GetAnimator()), "idle");
    }
}

TEST_F(SpawnEnemyStateTest, TheFirstThrowComesWithinATenthOfThePeriodAndTheNextOnlyAfterTheEnemyIsGone) {
    Build();
    auto& den = MakeSpawner([](SpawnEnemyState& s, SceneObject&) { s.IsForceSpawnOnStart = false; });
    int frames = 0;
    // The limit of 100 frames, or 5 s, ends the loop if no enemy ever comes, and the check on the
    // frame count then fails.
    while (den.Resource.Get() == nullptr && frames < 100) {
        Step(1, 0.05f);
        ++frames;
    }
    // One second is 20 frames of 0.05 s, and one more frame is allowed for the throw itself.
    EXPECT_LE(frames, 21);  // at most FloatParam0 / 10 = 1 s
    SceneObject* first = den.Resource.Get();
    ASSERT_NE(first, nullptr);
    // Three full periods pass without a second throw or a bar, so the wait is not counted down in
    // the background.
    StepSeconds(30, 0.1f);  // no timer while the enemy lives
    EXPECT_EQ(den.Resource.Get(), first);
    EXPECT_TRUE(starts->empty());

    platform::engine::Object::Destroy(first);
    // The spawner is not told of the destruction here. It gets two frames to find its enemy gone
    // and start the timer.
    Step(2, 0.05f);
    ASSERT_EQ(starts->size(), 1u);
    // The wait after an enemy is the full period. Only the first wait is cut to a tenth.
    EXPECT_FLOAT_EQ(starts->front().CurrentTime, 10);
    EXPECT_FLOAT_EQ(starts->front().Timeout, 10);
    EXPECT_EQ(starts->front().EResourceType, EResourceType::Food);
    // 9.8 s stay just short of the 10 s period, and the further 0.4 s take the total to 10.2 s.
    StepSeconds(9.8f, 0.1f);
    EXPECT_EQ(den.Resource.Get(), nullptr);
    StepSeconds(0.4f, 0.1f);
    EXPECT_NE(den.Resource.Get(), nullptr);
    EXPECT_EQ(spawns->size(), 2u);
}

TEST_F(SpawnEnemyStateTest, ATaskHoldsTheTimerAndItsRemovalRestartsTheBarWithTheTimeLeft) {
    Build();
    auto& den = MakeSpawner();
    Step(1, 0.05f);
    platform::engine::Object::Destroy(den.Resource.Get());
    Step(2, 0.05f);
    // About 4 of the 10 s are used up, which leaves the 6 s that the bar must show when the task
    // is removed.
    StepSeconds(4, 0.1f);
    auto task = TaskOn(*owner);
    // Stops may have been fired before this point, so the task's own stop is counted as a
    // difference.
    const std::size_t stopsBefore = stops->size();
    LevelBus().Fire(level::TaskCreatedSignal{task});
    EXPECT_TRUE(den.IsTaskCreated());
    // Twice the whole period, so a timer that was still running would have thrown.
    StepSeconds(20, 0.1f);
    EXPECT_EQ(den.Resource.Get(), nullptr);
    EXPECT_EQ(stops->size(), stopsBefore + 1);  // the task's stop; no throw meanwhile
    // Another interactable's task changes nothing.
    auto& other = MakeInteractable<level::StateController>("Other", {9, 9, 0}, {State<ProbeState>()});
    // This removal names another controller. The spawner has to compare the task's target with its
    // own and stay held.
    LevelBus().Fire(level::TaskRemovedSignal{TaskOn(other)});
    EXPECT_TRUE(den.IsTaskCreated());

    LevelBus().Fire(level::TaskRemovedSignal{task});
    EXPECT_FALSE(den.IsTaskCreated());
    // The first start came with the enemy's destruction, the second with the task's removal.
    ASSERT_EQ(starts->size(), 2u);
    // The tolerance covers the short frames around the 4 s, which also take time off the wait.
    // Timeout stays at 10, so the bar resumes partly run.
    EXPECT_NEAR(starts->back().CurrentTime, 6, 0.15f);
    EXPECT_FLOAT_EQ(starts->back().Timeout, 10);
    StepSeconds(6.2f, 0.1f);
    EXPECT_NE(den.Resource.Get(), nullptr);
}

TEST_F(SpawnEnemyStateTest, ATaskRemovedWhileAnEnemyIsOutStillFreesTheTimer) {
    Build();
    auto& den = MakeSpawner();
    Step(1, 0.05f);
    SceneObject* first = den.Resource.Get();
    ASSERT_NE(first, nullptr);
    auto task = TaskOn(*owner);
    // Both signals arrive in the same frame with the enemy still alive. The removal must clear the
    // hold even though there is no bar to restart.
    LevelBus().Fire(level::TaskCreatedSignal{task});
    LevelBus().Fire(level::TaskRemovedSignal{task});
    EXPECT_FALSE(den.IsTaskCreated());
    EXPECT_TRUE(starts->empty());  // no bar while the enemy is out
    platform::engine::Object::Destroy(first);
    // One period plus half a second, which leaves room for the frames in which the loss of the
    // enemy is noticed.
    StepSeconds(10.5f, 0.1f);
    EXPECT_EQ(starts->size(), 1u);
    EXPECT_NE(den.Resource.Get(), nullptr);
    EXPECT_EQ(spawns->size(), 2u);
}

TEST_F(SpawnEnemyStateTest, FinishingTheWorkBeforeTheReleaseFinishesTheThrownEnemy) {
    Build();
    auto& den = MakeSpawner();
    Step(1, 0.05f);
    SceneObject* enemy = den.Resource.Get();
    // The enemy is still inactive, yet its controller already has a current state that can receive
    // the finish.
    ASSERT_NE(EnemyProbe(enemy), nullptr);
    owner->OnInteractionStarted();
    EXPECT_FALSE(stops->empty());
    // Roughly 0.25 s into the throw, so the work ends before the release event at 0.5 s.
    StepSeconds(0.2f, 0.05f);
    owner->OnInteractionFinished(1);
    ASSERT_NE(EnemyProbe(enemy), nullptr);
    // The probe notes the argument of each finish, so this shows one finish that carries the same
    // value 1 as the spawner's own.
    EXPECT_EQ(EnemyProbe(enemy)->finishes, std::vector<int>{1});

    // Released first: the work leaves the enemy alone.
    auto& second = MakeSpawner({}, "Second");
    Step(1, 0.05f);
    SceneObject* out = second.Resource.Get();
    // Past the event at 0.5 s, so this enemy has been released before the work is finished.
    StepSeconds(0.6f, 0.05f);
    ASSERT_TRUE(second.IsReleased());
    // owner now points to the second spawner's controller, since MakeSpawner has replaced it.
    owner->OnInteractionFinished(1);
    ASSERT_NE(EnemyProbe(out), nullptr);
    EXPECT_TRUE(EnemyProbe(out)->finishes.empty());
}

TEST_F(SpawnEnemyStateTest, TheCustomVariantThrowsOnItsOwnAnimationAndSwapsBackOnRelease) {
    Build();
    platform::anim::SkeletonAnimation* custom = nullptr;
    auto& den = MakeSpawner<level::SpawnEnemyWithCustomComponentState>(
        [&custom](level::SpawnEnemyWithCustomComponentState& s, SceneObject& object) {
            custom = &AddSkeleton(object, "custom_throw");
            // The custom skeleton starts hidden, so its being active later can only come from the
            // throw.
            custom->gameObject().SetActive(false);
            s._customSpawnAnimation = custom;
            s._customSpawnAnimationName = "jump";
            s.AnimationName.SpawnOnEvent = false;  // "jump" has no events: released when it completes
        });
    // GetAnimator gives the state's ordinary view. The custom skeleton is a second child and is
    // reached through its own field.
    auto& own = *den.GetAnimator();
    ASSERT_NE(&own, custom);
    Step(1, 0.05f);
    SceneObject* enemy = den.Resource.Get();
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(own.gameObject().activeSelf());
    EXPECT_TRUE(custom->gameObject().activeSelf());
    EXPECT_EQ(Playing(*custom), "jump");
    // "jump" lasts 0.4 s, so it has completed by now. That completion releases the enemy and
    // brings the ordinary view back.
    StepSeconds(0.5f, 0.05f);
    EXPECT_TRUE(enemy->activeSelf());
    EXPECT_TRUE(own.gameObject().activeSelf());
    EXPECT_FALSE(custom->gameObject().activeSelf());
    EXPECT_EQ(Playing(own), "idle");
}

TEST_F(SpawnEnemyStateTest, AThrowAnimationTheArtLacksIsLoggedAndTheEnemyReleasedAtOnce) {
    Build();
    // The skeleton data has no animation called "hurl", so neither its event nor its end could
    // ever release the enemy.
    auto& art = MakeSpawner([](SpawnEnemyState& s, SceneObject&) { s.AnimationName.DropAnimationName = "hurl"; },
                            "Art");
    Step(1, 0.05f);
    ASSERT_NE(art.Resource.Get(), nullptr);
    // Active after a single frame, where an ordinary throw would still be holding the enemy back.
    EXPECT_TRUE(art.Resource.Get()->activeSelf());
    EXPECT_TRUE(art.IsReleased());
    ASSERT_FALSE(Errors().empty());
    EXPECT_THAT(Errors().front(), HasSubstr("\"hurl\" on /Art/Art_state0"));
}

TEST_F(SpawnEnemyStateTest, ASpawnerWithoutATemplateLogsOncePerPeriod) {
    Build();
    auto& den = MakeInteractable<level::ForwardStateController>(
        "Empty", {0, 0, 0}, {State<SpawnEnemyState>([](SpawnEnemyState& s) {
                                 s.BalanceSettings = Balanced(2);
                                 s.IsForceSpawnOnStart = true;
                             })});
    // With a period of 2 s the attempts fall at about 0 and 2 s. The next would come at 4 s,
    // outside these 3 s, so a line logged per frame would show up as a far larger count.
    StepSeconds(3, 0.05f);
    EXPECT_EQ(dynamic_cast<SpawnEnemyState*>(den.States[0])->Resource.Get(), nullptr);
    ASSERT_EQ(Errors().size(), 2u);  // at the start and one period later
    EXPECT_THAT(Errors().front(), HasSubstr("No enemy template on /Empty/Empty_state0"));
}

TEST_F(SpawnEnemyStateTest, TheAccelerationBoosterDoesNotReachTheSpawner) {
    Build();
    auto& den = MakeSpawner();
    // Recorded from here on, so the list can only hold changes caused by the booster.
    auto speeds = Record<ui::RoundBarSpeedChangedSignal>();
    meta::BoosterSceneHandler::Settings booster;
    booster.BoosterType = core::BoosterType::Acceleration;
    booster.FloatParams = {2};
    // The booster is applied through the controller with a parameter of 2. The multiplier must
    // stay at 1, and no speed change may reach the bar.
    owner->AppliedBooster(booster);
    EXPECT_FLOAT_EQ(den.GetSpeedMultiplier(), 1);
    EXPECT_TRUE(speeds->empty());
}

}  // namespace
}  // namespace states_test
