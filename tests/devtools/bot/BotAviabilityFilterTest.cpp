// Whether a tap is useful now: nothing on another floor than the shown one;
// a drop-producing building only while it is idle and empty; a shaking tap
// object while it takes taps and has no task, even with no worker free; a
// several-worker object as soon as one worker of its type is free, where
// any other object needs all the workers it takes. A task that is finished
// no longer stands in the way of the next tap.

#include "devtools/bot/AviabilityFilter.h"
#include "level/interactables/components/controllers/DroppableProducingBuilding.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/buttons/ClampedButtonController.h"
#include "level/interactables/kinds/droppable/SeveralWorkerStateController.h"
#include "level/interactables/states/droppable/DroppableProducingProviderState.h"
#include "level/interactables/states/manytap/TapShakeObjectsState.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/Task.h"
#include "tests/devtools/bot/BotLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bot_test {
namespace {

class BotAviabilityFilterTest : public BotLevelFixture {
protected:
    void SetUp() override { BuildBotLevel(); }

    std::vector<IInteractableTarget*> Kept(std::vector<IInteractableTarget*> candidates) {
        devtools::AviabilityFilter filter;
        filter.Filter(*scene, candidates);
        return candidates;
    }

    template <class TController>
    TController& WithFirstState(const std::string& name, level::WayPoint& at,
                                std::function<level::BaseState&(SceneObject&)> first, int workers = 1) {
        auto balance = Balance();
        balance->WorkerCount = workers;
        auto& made = MakeInteractable<TController>(name, at.transform().position(),
                                                   {std::move(first), WithBalance<ProbeState>(balance)});
        Attach(at, made.gameObject());
        return made;
    }

    static void TakesNoTaps(level::StateController& controller) {
        dynamic_cast<level::BaseState*>(controller.GetCurrentState())->Interactable = false;
    }
};

TEST_F(BotAviabilityFilterTest, NothingOnAnotherFloorThanTheShownOneIsKept) {
    // Held buttons are kept by a later rule whatever else holds: only the floor removes them.
    auto& up = MakeInteractable<level::ClampedButtonController>("Up", {0, 0, 0}, {State<ProbeState>(), State<ProbeState>()});
    auto& down =
        MakeInteractable<level::ClampedButtonController>("Down", {0, -20, 0}, {State<ProbeState>(), State<ProbeState>()});
    const std::vector<IInteractableTarget*> both = {&up, &down};
    EXPECT_EQ(Kept(both), (std::vector<IInteractableTarget*>{&up}));
    scene->Resolve<level::SubLevelManager>().SetSubLevel(level::ESubLevelType::SubDown0);
    EXPECT_EQ(Kept(both), (std::vector<IInteractableTarget*>{&down}));
}

TEST_F(BotAviabilityFilterTest, ADropProducingBuildingIsKeptOnlyWhileIdleAndEmpty) {
    // No worker is free: the common worker rule would remove every one of them.
    auto& plain = WithFirstState<level::DroppableProducingBuilding>("Plain", *line[1], State<ProbeState>());
    auto& producing = WithFirstState<level::DroppableProducingBuilding>(
        "Producing", *line[2], State<level::DroppableProducingProviderState>());
    auto& shut = WithFirstState<level::DroppableProducingBuilding>("Shut", *line[3], State<ProbeState>());
    TakesNoTaps(shut);
    ASSERT_EQ(dynamic_cast<level::DroppableProducingProviderState*>(producing.GetCurrentState())->GetCurrentWorkerCount(), 0);
    EXPECT_EQ(Kept({&plain, &producing, &shut}), (std::vector<IInteractableTarget*>{&plain, &producing}));

    // With a task queued it is busy already.
    FreeWorkers(1);
    ASSERT_TRUE(QueueTask(plain));
    EXPECT_EQ(Kept({&plain, &producing}), (std::vector<IInteractableTarget*>{&producing}));
}

TEST_F(BotAviabilityFilterTest, AShakingTapObjectIsKeptWhileItTakesTapsAndHasNoTask) {
    auto shaking = [this](const std::string& name, level::WayPoint& at) -> level::ForwardStateController& {
        return WithFirstState<level::ForwardStateController>(name, at, State<level::TapShakeObjectsState>(), 2);
    };
    auto& idle = shaking("Idle", *line[1]);
    auto& shut = shaking("Shut", *line[2]);
    TakesNoTaps(shut);
    auto& queued = shaking("Queued", *line[3]);
    // A plain forward object of the same worker count needs its two workers.
    auto& plain = Object<level::ForwardStateController>("PlainForward", *line[3], 2);
    EXPECT_EQ(Kept({&idle, &shut, &queued, &plain}), (std::vector<IInteractableTarget*>{&idle, &queued}));

    FreeWorkers(2);
    ASSERT_TRUE(QueueTask(queued));
    EXPECT_EQ(Kept({&idle, &shut, &queued, &plain}), (std::vector<IInteractableTarget*>{&idle, &plain}));
}

TEST_F(BotAviabilityFilterTest, ASeveralWorkerObjectNeedsOneFreeWorkerWhereOthersNeedTheirCount) {
    auto& several = Object<level::SeveralWorkerStateController>("Several", *line[1], 3);
    auto& plain = Object<level::StateController>("Plain", *line[2], 3);
    auto& single = Object<level::StateController>("Single", *line[3], 1);
    const std::vector<IInteractableTarget*> all = {&several, &plain, &single};
    struct Step {
        int freeWorkers;
        std::vector<IInteractableTarget*> kept;
    };
    const std::vector<Step> steps = {
        {0, {}},
        {1, {&several, &single}},
        {3, {&several, &plain, &single}},
    };
    int made = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.freeWorkers);
        FreeWorkers(step.freeWorkers - made);
        made = step.freeWorkers;
        EXPECT_EQ(Kept(all), step.kept);
    }
}

TEST_F(BotAviabilityFilterTest, AnObjectWithATaskIsKeptOnlyWhenThatTaskIsFinished) {
    FreeWorkers(4);
    struct Case {
        level::ETaskStatus status;
        bool stays;
    };
    const std::vector<Case> cases = {{level::ETaskStatus::Pending, false},
                                     {level::ETaskStatus::Running, false},
                                     {level::ETaskStatus::WaitingCancel, false},
                                     {level::ETaskStatus::Finished, true}};
    auto& tasks = scene->Resolve<level::TaskManager>();
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        auto& target = Object<level::StateController>("Worked" + std::to_string(made), *line[1 + made % 3]);
        ++made;
        ASSERT_TRUE(QueueTask(target));
        const auto task = tasks.GetTaskForTarget(target);
        ASSERT_NE(task, nullptr);
        tasks.SetTaskStatus(task, c.status);
        ASSERT_EQ(tasks.GetTaskForTarget(target), task);
        EXPECT_EQ(Keeps(Kept({&target}), &target), c.stays);
    }
}

}  // namespace
}  // namespace bot_test
