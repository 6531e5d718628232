/*
 * Follows restoreable states through their cycle of ready, worked, restoring and ready again,
 * reading the shown look, the time left, the bar signals, the state machine events and the sounds.
 * Restoreable creates an object with numbered looks, and Work sends one start and finish through
 * its controller to begin the restore. Frames of 0.5 s then move the time, since sums of 0.5 are
 * exact and a change can be pinned to one frame. Creating a whole restoreable already sends a stop
 * signal and a ready event, so tests either count from a mark taken afterwards or start recording
 * with that in mind.
 */
#include "level/interactables/states/restoreable/RestoreablePlatformState.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/interactables/states/restoreable/StorageRestoreableState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/states/StatesFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace states_test {
namespace {

using level::RestoreableState;

class RestoreableStateTest : public StatesFixture {
protected:
    // A restoreable with `looks` child looks and a restore of `seconds`.
    template <class T = RestoreableState>
    T& Restoreable(int looks, float seconds = 12, std::function<void(T&)> more = {}) {
        // The running number keeps names apart. The log test expects the path of Tree0, so its
        // broken object has to be the first one made there.
        auto& controller = MakeInteractable<level::StateController>(
            "Tree" + std::to_string(objects++), {0, 0, 0}, {State<T>([looks, seconds, more](T& s) {
                s.BalanceSettings = Gives(Stacks({{2, EResourceType::Wood}}), seconds);
                s.AudioSettings.Special1 = "grown";
                // The order of the children is the numbering GetShownLook reports: 0 is the ready
                // look and 1 the empty one.
                for (int i = 0; i < looks; ++i) {
                    auto& look = SceneObject::Create("look" + std::to_string(i));
                    look.transform().SetParent(&s.transform());
                }
                // Runs last, so it can replace the settings above and reach the looks already
                // created.
                if (more) more(s);
            })},
            [this](level::StateController&, SceneObject& root) { fsm = &AddFsm(root); });
        return *dynamic_cast<T*>(controller.States.front());
    }
    // One finished work: the restore begins.
    void Work(RestoreableState& state) {
        ControllerOf(state).OnInteractionStarted();
        ControllerOf(state).OnInteractionFinished(1);
    }
    platform::fsm::StateMachineComponent* fsm = nullptr;
};

TEST_F(RestoreableStateTest, TheStagesFollowTheTimeLeftWithHalvesGoingToTheEvenStage) {
    BuildStatesLevel();
    auto& state = Restoreable(5);
    EXPECT_TRUE(state.IsReady());
    EXPECT_EQ(state.GetShownLook(), 0);
    Work(state);
    EXPECT_EQ(Count(EResourceType::Wood), 2);
    EXPECT_EQ(state.GetShownLook(), 1);
    // s = elapsed / 4 with 12 s and looks 1 to 4; frames of 0.5 s are exact.
    struct Case {
        int frames;
        int look;
    };
    // The frames are totals since the work. At 2 s s is 0.5 and rounds to 0, look 1; at 3 s it is
    // 0.75 and rounds to 1, look 2. The half at 6 s, 1.5, goes up to 2, while the half at 10 s,
    // 2.5, goes down to 2, so both show look 3. At 11 s 2.75 gives look 4.
    const Case cases[] = {{4, 1}, {6, 2}, {9, 2}, {12, 3}, {16, 3}, {20, 3}, {22, 4}};
    int stepped = 0;
    for (const Case& c : cases) {
        Step(c.frames - stepped, 0.5f);
        stepped = c.frames;
        EXPECT_EQ(state.GetShownLook(), c.look) << c.frames * 0.5f << " s";
    }
    EXPECT_EQ(Plays("grown"), 0);
    // The restore ends on the very frame that reaches 12 s. The sound belongs to this moment: it
    // has not played at creation or at any stage.
    Step(24 - stepped, 0.5f);
    EXPECT_TRUE(state.IsReady());
    EXPECT_EQ(state.GetShownLook(), 0);
    EXPECT_EQ(Plays("grown"), 1);
    EXPECT_EQ(Events(*fsm).back(), "RESTOREABLE_READY");
}

TEST_F(RestoreableStateTest, WithTwoLooksTheEmptyLookStaysForTheWholeRestore) {
    BuildStatesLevel();
    auto& state = Restoreable(2, 2);
    Work(state);
    // With two looks there is no stage to move through, so look 1 holds for 1.5 s and the fourth
    // frame, at 2 s, brings back look 0.
    for (int frame = 0; frame < 3; ++frame) {
        Step(1, 0.5f);
        EXPECT_EQ(state.GetShownLook(), 1);
    }
    Step(1, 0.5f);
    EXPECT_EQ(state.GetShownLook(), 0);
}

TEST_F(RestoreableStateTest, ACancelledWorkMakesItReadyAgainQuietly) {
    BuildStatesLevel();
    auto stops = Record<ui::RestoreableStopRestoreSignal>();
    auto& state = Restoreable(3);
    // Creation has already sent a ready event and a stop signal, so the counts are taken here and
    // only what the cancel adds is compared.
    const auto eventsBefore = Events(*fsm).size();
    const auto stopsBefore = stops->size();
    ControllerOf(state).OnInteractionStarted();
    ControllerOf(state).OnInteractionCancelled();
    EXPECT_TRUE(state.IsReady());
    EXPECT_EQ(state.GetShownLook(), 0);
    EXPECT_EQ(stops->size(), stopsBefore + 1);
    // One copy is kept because both iterators below must come from the same vector.
    const auto events = Events(*fsm);
    EXPECT_EQ(std::count(events.begin() + eventsBefore, events.end(), "RESTOREABLE_READY"), 1);
    EXPECT_EQ(events.back(), "RESTOREABLE_READY");
    EXPECT_EQ(Plays("grown"), 0);
    EXPECT_EQ(Count(EResourceType::Wood), 0);
}

TEST_F(RestoreableStateTest, AccelerationHalvesTheRestoreAndIceStopsItUntilItThaws) {
    // The restoreable stands at this point, which gives its controller a way point to freeze.
    auto& spot = AddWayPoint({0, 0, 0});
    (void)spot;
    BuildStatesLevel();
    auto starts = Record<ui::RestoreableStartRestoreSignal>();
    auto speeds = Record<ui::RestoreableSpeedChangedSignal>();
    auto& state = Restoreable(3, 4);
    state.AppliedBooster({core::BoosterType::Acceleration, {}, {2.0f}});
    Work(state);
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_EQ(starts->back().Multiplier, 2.0f);
    // The bar gets the full 4 s and the speed apart from each other; the length itself is not
    // halved.
    EXPECT_EQ(starts->back().MaxValue, 4.0f);
    Step(2, 0.5f);
    LevelBus().Fire(level::FrozenStateChangedSignal{ControllerOf(state).GetWayPoint(), true});
    EXPECT_EQ(speeds->back().Value, 0.0f);
    Step(10, 0.5f);
    // Two frames at speed 2 took 2 of the 4 s, and the 5 s under ice took nothing. After the thaw
    // two more frames use up the rest.
    EXPECT_FLOAT_EQ(state.GetCurrentTimeout(), 2.0f);
    LevelBus().Fire(level::FrozenStateChangedSignal{ControllerOf(state).GetWayPoint(), false});
    EXPECT_EQ(speeds->back().Value, 2.0f);
    Step(2, 0.5f);
    EXPECT_TRUE(state.IsReady());
}

TEST_F(RestoreableStateTest, WhileRestoringItTakesNoWorkButCountsAsWorking) {
    BuildStatesLevel();
    auto& state = Restoreable<RestoreableState>(3, 5, [](RestoreableState& s) {
        s.CanBeRocketTarget = true;
        // Replaces the settings Restoreable has just filled in, which works because this callback
        // runs after them.
        s.BalanceSettings = Gives(Stacks({{2, EResourceType::Wood}}), 5, Stacks({{1, EResourceType::Food}}));
    });
    EXPECT_TRUE(state.IsInteractable());
    EXPECT_TRUE(state.IsAvailableBonus());
    EXPECT_TRUE(state.CanBeFireworkRocketTarget());
    state.OnInteractionFinished(1);
    EXPECT_TRUE(state.IsRestore());
    EXPECT_FALSE(state.IsInteractable());
    EXPECT_FALSE(state.IsShowingHint());
    EXPECT_FALSE(state.IsAvailableBonus());
    EXPECT_FALSE(state.CanBeFireworkRocketTarget());
    // IsInteractable alone cannot tell a restoring source from one that is out of use; this query
    // still counts it as working.
    EXPECT_TRUE(state.IsInteractableOrWorking());
}

TEST_F(RestoreableStateTest, LeavingAndComingBackKeepsTheCycle) {
    BuildStatesLevel();
    auto& controller = MakeInteractable<level::StateController>(
        "Well", {0, 0, 0},
        {State<RestoreableState>([](RestoreableState& s) {
             s.BalanceSettings = Gives({}, 4);
             for (int i = 0; i < 2; ++i) SceneObject::Create("look").transform().SetParent(&s.transform());
         }),
         State<level::BaseState>()});
    auto& state = *dynamic_cast<RestoreableState*>(controller.States[0]);
    state.OnInteractionFinished(1);
    Step(2, 0.5f);
    controller.SetState(1);
    Step(4, 0.5f);
    controller.SetState(0);
    EXPECT_TRUE(state.IsRestore());
    // Two frames leave 3 of the 4 s. The 2 s spent in the other state are not counted, and
    // entering again neither restarts the restore nor makes the source ready.
    EXPECT_FLOAT_EQ(state.GetCurrentTimeout(), 3.0f);
}

TEST_F(RestoreableStateTest, MissingLooksAreLoggedWithThePathAndTheStateIsNotMadeReady) {
    BuildStatesLevel();
    auto stops = Record<ui::RestoreableStopRestoreSignal>();
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto& state = Restoreable<RestoreableState>(
        1, 1, [](RestoreableState& s) { s.gameObject().GetChild(0).SetActive(false); });
    platform::engine::SceneObject& look = state.gameObject().GetChild(0);
    // Kept because the second Restoreable call below points fsm at the new object.
    auto* brokenFsm = fsm;
    std::vector<std::string> lines;
    for (const auto& entry : log->entries) {
        if (entry.message.find("looks") != std::string::npos) lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"[Error] Restoreable state needs at least two looks (ready and "
                                               "empty), found 1: /Tree0/Tree0_state0"}));
    EXPECT_FALSE(look.activeSelf());
    EXPECT_TRUE(stops->empty());
    EXPECT_TRUE(Events(*brokenFsm).empty());
    // What a whole one does at its creation.
    Restoreable(2);
    EXPECT_EQ(stops->size(), 1u);
    EXPECT_EQ(Events(*fsm), (std::vector<std::string>{"RESTOREABLE_READY"}));

    // A worker's work still runs the cycle.
    Work(state);
    // 1.5 s is more than the 1 s restore, so the cycle must be complete even though the creation
    // skipped its ready step.
    Step(3, 0.5f);
    EXPECT_TRUE(state.IsReady());
    EXPECT_EQ(Count(EResourceType::Wood), 2);
}

TEST_F(RestoreableStateTest, AStorageEnteredDuringPlayRefillsFirstAndDropsItsBarWhenLeft) {
    BuildStatesLevel();
    auto stops = Record<ui::RestoreableStopRestoreSignal>();
    auto& controller = MakeInteractable<level::StateController>(
        "Store", {0, 0, 0},
        {State<level::BaseState>(),
         State<level::StorageRestoreableState>([](level::StorageRestoreableState& s) { s.BalanceSettings = Gives({}, 3); }),
         State<level::BaseState>()});
    auto& storage = *dynamic_cast<level::StorageRestoreableState*>(controller.States[1]);
    EXPECT_TRUE(storage.IsReady());
    controller.NextState();
    EXPECT_TRUE(storage.IsRestore());
    // Taken after entering, so the single extra stop signal can come only from leaving in the
    // middle of the refill.
    const auto before = stops->size();
    controller.NextState();
    EXPECT_EQ(stops->size(), before + 1);
}

TEST_F(RestoreableStateTest, APlatformsBarEndsWhereItsFinalRegrowthBegins) {
    BuildStatesLevel();
    auto starts = Record<ui::RestoreableStartRestoreSignal>();
    auto& state = Restoreable<level::RestoreablePlatformState>(3, 5, [](level::RestoreablePlatformState& s) {
        // Not made a child of the state, so it does not count as a fourth look.
        auto& grow = SceneObject::Create("grow");
        auto& skeleton = grow.AddComponent<platform::anim::SkeletonAnimation>();
        skeleton.SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(platform::anim::SkeletonData::FromJson(
            nlohmann::json::parse(R"({"name": "bush", "animations": {"regrow": {"duration": 1}}})"))));
        // The name must match the animation in the data above, whose duration of 1 s is what the
        // bar leaves out.
        skeleton.SetAnimationName("regrow");
        s.RestoreableAnimation = &skeleton;
        s.BalanceSettings = Gives(Stacks({{2, EResourceType::Bone}}), 5);
    });
    Work(state);
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_EQ(starts->back().EResourceType, EResourceType::Bone);
    // 5 s of restore less 1 s of regrowth leaves 4 s for the bar.
    EXPECT_FLOAT_EQ(starts->back().CurrentValue, 4.0f);
    EXPECT_FLOAT_EQ(starts->back().MaxValue, 4.0f);
    Step(8, 0.5f);
    // At exactly 4 s the empty look still shows. The next frame, at 4.5 s, switches to the
    // regrowth look, and at 5 s the platform is ready.
    EXPECT_EQ(state.GetShownLook(), 1);
    Step(1, 0.5f);
    EXPECT_EQ(state.GetShownLook(), 2);
    Step(1, 0.5f);
    EXPECT_TRUE(state.IsReady());
}

}  // namespace
}  // namespace states_test
