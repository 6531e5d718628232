// Taps that become work through the real task manager: a new task, a raised
// priority, a cancel on a late re-tap.

#include "fx/CancelTaskSignal.h"
#include "level/interactables/input/HighStrikerInputHandler.h"
#include "level/interactables/input/InputHandler.h"
#include "level/tasks/cancel/CancelManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "save/ISaveManager.h"
#include "level/tasks/manager/ITaskWorkers.h"
#include "level/tasks/manager/TaskManagerInstaller.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/workers/ai/DropResources.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/manager/WorkerFromPrefabFactory.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/WorkerSignals.h"
#include "story/comics/ComicsSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "tests/level/interactables/InteractableFixture.h"
#include "tests/level/tasks/support/TaskDoubles.h"

#include <gtest/gtest.h>

namespace interactables_test {
namespace {

using level::StateController;

// Stands in for the choice of workers: type, sublevel and distance are ignored and the same worker
// comes back. The pointer has to be set before tasks ask for it, or the list from GetAllWorkers
// holds a null entry.
class OneWorker final : public level::ITaskWorkers {
public:
    level::IWorker* worker = nullptr;
    std::vector<level::IWorker*> GetAllWorkers(level::ESubLevelType) const override { return {worker}; }
    level::IWorker* GetWorker(level::EWorkerType) const override { return worker; }
    level::IWorker* GetNearestWorker(level::EWorkerType, const Vector3&) const override { return worker; }
    level::IWorker* GetAnyNearestWorker(level::EWorkerType, const Vector3&) const override { return worker; }
    level::IWorker* GetPriorityWorker(level::EWorkerType, float, level::ITaskTarget*,
                                      const std::vector<level::IWorker*>& candidates) const override {
        // Takes only from the candidates it is given, so an empty list means no worker even though
        // one exists.
        return candidates.empty() ? nullptr : candidates.front();
    }
};

// Reports no pointer activity and allows every object, so the tests' taps come only from the
// signals they fire and are not held back by a filter or by the UI.
class NoInput final : public app::IInputManager {
public:
    Vector3 GetPointerPosition() const override { return {}; }
    bool IsPointerDown() const override { return false; }
    bool IsObjectAllowed(const SceneObject*) const override { return true; }
    bool IsPointerOverUI() const override { return false; }
    void SetFilters(std::vector<app::MapObjectRef>) override {}
};

// Keeps the real task manager setup and replaces only the source of workers. It holds a reference,
// so the workers object has to outlive it.
class TasksInstaller final : public level::TaskManagerInstaller {
public:
    explicit TasksInstaller(level::ITaskWorkers& workers)
        : TaskManagerInstaller(level::TaskManagerInstallerSettings{1.0f}), _workers(workers) {}

protected:
    void BindTaskWorkers() override { Container().Bind<level::ITaskWorkers>().FromInstance(_workers); }

private:
    level::ITaskWorkers& _workers;
};

class InputHandlerTasksTest : public InteractableFixture {
protected:
    // Has to run first in each test, since Tasks, Tap and Target work on the level built here. The
    // worker is created and handed to OneWorker before BuildLevel, so it is in place when the
    // managers start.
    void Start() {
        auto& a = AddWayPoint({0, 0, 0});
        auto& b = AddWayPoint({4, 0, 0});
        // Linked in both directions, so there is a way to the target at x = 4 and also back.
        a.ConnectedWayPoints.emplace_back(&b);
        b.ConnectedWayPoints.emplace_back(&a);
        auto& object = SceneObject::Create("worker");
        worker = &object.AddComponent<tasks_test::FakeWorker>();
        workers.worker = worker;
        // Declares the signals and binds the services that the real installers below rely on. The
        // objects given with FromInstance are fixture members, while the AsSingle ones are made by
        // the container.
        BuildLevel([this](platform::di::DiContainer& c) {
            c.DeclareSignal<level::ResourceChangedSignal>();
            c.DeclareSignal<app::InputPreDownSignal>();
            c.DeclareSignal<app::InputToggleSignal>();
            c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
            c.DeclareSignal<level::LevelSettingsInitializedSignal>();
            c.DeclareSignal<level::WorkerFreeSignal>();
            c.DeclareSignal<meta::StartBonusSignal>();
            c.DeclareSignal<meta::StopBonusSignal>();
            c.DeclareSignal<meta::AchievementEventSignal>();
            c.DeclareSignal<fx::CancelTaskSignal>();
            c.DeclareSignal<story::WorkerComicsContextSignal>();
            c.Bind<level::BuildingManager>().FromInstance(buildings);
            c.Bind<level::LevelSettingsManager>()
                .FromMethod([](platform::di::DiContainer& container) {
                    return std::make_unique<level::LevelSettingsManager>(container.Bus());
                })
                .AsSingle();
            c.Bind<level::WorkerFromPrefabFactory>().AsSingle();
            c.Bind<level::WorkerManager>().AsSingle();
            c.Bind<app::IInputManager>().FromInstance(input);
            c.Install<level::ResourceManagerInstaller>();
            c.Install<level::CancelManagerInstaller>();
            c.Install(tasksInstaller);
        });
    }
    // One required worker matches the single worker there is, so a task for this target can be
    // staffed in full. The position is that of the second way point.
    StateController& Target(const std::string& name) {
        auto balance = Balance();
        balance->WorkerCount = 1;
        return MakeInteractable<StateController>(name, {4, 0, 0},
                                                 {State<ProbeState>([balance](ProbeState& s) { s.BalanceSettings = balance; })});
    }
    level::TaskManager& Tasks() { return scene->Resolve<level::TaskManager>(); }
    // Fires the tap straight onto the level bus, as if the input had already picked the object.
    // The priority flag travels in the signal, and the handler decides what it means.
    void Tap(SceneObject& object, bool priority = false) { LevelBus().Fire(app::InputDownSignal{&object, priority}); }

    NoInput input;
    OneWorker workers;
    // Declared after workers, because members are initialised in the order of declaration and this
    // one is built from a reference to it.
    TasksInstaller tasksInstaller{workers};
    level::BuildingManager buildings;
    tasks_test::FakeWorker* worker = nullptr;
};

// The taps on the tree come at 0, 0.5 and 1.0 s. The second is inside the 0.9 s window and changes
// nothing, the third is past it and cancels. The bush then gets a task that is raised to High and
// outlives later taps of both kinds.
TEST_F(InputHandlerTasksTest, TapMakesATaskAPriorityTapRaisesItAndOnlyALateRetapCancelsIt) {
    Start();
    auto& tree = Target("Tree");
    auto& bush = Target("Bush");
    Tap(tree.gameObject());
    // The task is kept in a variable so that its status can still be read after the cancel,
    // without asking the manager for it again.
    auto task = Tasks().GetTaskForTarget(tree);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetPriority(), level::ETaskPriority::Low);

    // Advancing the clock alone runs no frame, so each wait is followed by a step.
    clock().Advance(0.5);
    Step();
    Tap(tree.gameObject());  // within 0.9 s: nothing
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Pending);
    clock().Advance(0.5);
    Step();
    Tap(tree.gameObject());  // later: cancelled
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Cancelled);

    Tap(bush.gameObject());
    auto raised = Tasks().GetTaskForTarget(bush);
    ASSERT_NE(raised, nullptr);
    Tap(bush.gameObject(), true);  // an existing task is raised, not duplicated
    EXPECT_EQ(Tasks().GetTaskForTarget(bush), raised);
    EXPECT_EQ(raised->GetPriority(), level::ETaskPriority::High);
    // Two seconds are well beyond the 0.9 s window, so time alone would permit a cancel. What
    // keeps this task is its priority.
    clock().Advance(2.0);
    Step();
    Tap(bush.gameObject(), true);  // never cancels
    Tap(bush.gameObject());        // and a high task is not cancelled by a re-tap either
    EXPECT_EQ(Tasks().GetTaskForTarget(bush), raised);
    EXPECT_NE(raised->GetStatus(), level::ETaskStatus::Cancelled);
}

// The half second between the taps is the point: the same gap leaves the tree's task pending in
// the test above, but here it is already enough to cancel.
TEST_F(InputHandlerTasksTest, HighStrikerTakesPreGameplayTapsAndCancelsAfterHalfASecond) {
    Start();
    auto balance = Balance();
    balance->WorkerCount = 1;
    // Built directly and not through Target, because the special input handler has to be added to
    // the root in the setup callback.
    auto& striker = MakeInteractable<StateController>(
        "Striker", {4, 0, 0}, {State<ProbeState>([balance](ProbeState& s) { s.BalanceSettings = balance; })},
        [](StateController&, SceneObject& root) { root.AddComponent<level::HighStrikerInputHandler>(); });
    // Set before the first tap, since the point is that this handler makes a task while the game
    // is still in PreGameplay.
    gameState.state = save::GameState::PreGameplay;
    Tap(striker.gameObject(), true);
    auto task = Tasks().GetTaskForTarget(striker);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetPriority(), level::ETaskPriority::Low);  // the tap's priority flag is not used
    clock().Advance(0.5);
    Step();
    Tap(striker.gameObject());
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Cancelled);
}

// Both objects yield 2 Wood and 1 HardGem and differ only in the return-home setting. They are
// finished by direct calls, so no task or worker takes part.
TEST_F(InputHandlerTasksTest, WithoutReturnHomeAFinishPutsTheYieldButNoMetaResourceIntoTheStock) {
    Start();
    auto balance = Balance();
    balance->Give = {level::ResourceStack(2, level::EResourceType::Wood), level::ResourceStack(1, level::EResourceType::HardGem)};
    auto& kept = MakeInteractable<StateController>("Tree", {4, 0, 0}, {State<ProbeState>([balance](ProbeState& s) {
                                                       s.BalanceSettings = balance;
                                                       s.SetReturnHome(false);
                                                   })});
    auto& carried = MakeInteractable<StateController>("Bush", {4, 0, 0}, {State<ProbeState>([balance](ProbeState& s) {
                                                          s.BalanceSettings = balance;
                                                      })});
    auto& stock = scene->Resolve<level::ResourceManager>();
    // Finished before the other one, while the stock is still empty: a count of 0 here shows that
    // this object added nothing. The 2 Wood counted later can then only come from the object
    // without return home.
    carried.OnInteractionFinished(1);  // the worker carries it home instead
    EXPECT_EQ(stock.GetResourceCount(level::EResourceType::Wood), 0);
    kept.OnInteractionFinished(1);
    EXPECT_EQ(stock.GetResourceCount(level::EResourceType::Wood), 2);
    EXPECT_EQ(stock.GetResourceCount(level::EResourceType::HardGem), 0);
    const auto drop = carried.GetDropResources();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->ResourceStacks, balance->Give);  // meta resources included
}

// The position bubble of a level script speaks through the worker of the
// interaction that finished last.
TEST_F(InputHandlerTasksTest, AFinishedInteractionPutsItsTasksWorkerInTheComicsContext) {
    Start();
    // Starts as null, so the final comparison holds only if the signal really arrived and carried
    // the worker.
    level::IWorker* speaker = nullptr;
    // The token is kept until the end of the test so that the subscription is still alive when the
    // interaction finishes.
    auto token = LevelBus().Subscribe<story::WorkerComicsContextSignal>(
        [&speaker](const story::WorkerComicsContextSignal& signal) { speaker = signal.Worker; });
    auto& tree = Target("Tree");
    Tap(tree.gameObject());
    auto task = Tasks().GetTaskForTarget(tree);
    ASSERT_NE(task, nullptr);
    // The worker is assigned during a frame, not by the tap. The assertion after the step makes
    // sure the task has its worker, since the finish takes the speaker from that task.
    Step();
    ASSERT_EQ(task->GetFirstWorker(), worker);
    tree.OnInteractionFinished(1);
    EXPECT_EQ(speaker, worker);
}

}  // namespace
}  // namespace interactables_test
