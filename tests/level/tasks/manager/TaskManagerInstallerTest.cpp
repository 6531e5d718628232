// The task manager's installer in a level context with the real worker
// registry and empty-ground handler: every binding resolves, the prediction
// time comes from the installer asset, and a tap reaches the real registry.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/IInputManager.h"
#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "fx/CancelTaskSignal.h"
#include "level/tasks/cancel/CancelManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/manager/TaskManagerInstaller.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerManagerInstaller.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "meta/economy/BonusSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/DiContainer.h"
#include "tests/level/tasks/support/TaskDoubles.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

namespace tasks_test {
namespace {

// Builds the task manager from its installers in a real container and taps a single target in a
// level that has no workers. Signals are declared first, then the outside services are bound, then
// the four installers run, and Build comes before the first Resolve. The two small classes here
// stand in for input and game state: input reports no pointer activity and allows any object, and
// the state is fixed at Gameplay. The refused tap is observed through the container's bus, which
// the manager and the test share.
class NoInput : public app::IInputManager {
public:
    platform::engine::Vector3 GetPointerPosition() const override { return {}; }
    bool IsPointerDown() const override { return false; }
    bool IsObjectAllowed(const platform::engine::SceneObject*) const override { return true; }
    bool IsPointerOverUI() const override { return false; }
    void SetFilters(std::vector<app::MapObjectRef>) override {}
};

class InPlay : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return save::GameState::Gameplay; }
};

TEST(TaskManagerInstallerTest, LevelContextResolvesAndTapsReachTheWorkerRegistry) {
    test_support::HostHarness harness;
    platform::di::DiContainer container;
    // The leading + turns each captureless lambda into a plain function pointer. Every lambda has
    // a type of its own, so without it the braced list would have no common element type and the
    // loop would not compile.
    for (auto declare : {+[](platform::di::DiContainer& c) { c.DeclareSignal<level::PathChangedSignal>(); },
                         +[](platform::di::DiContainer& c) { c.DeclareSignal<level::ResourceChangedSignal>(); },
                         +[](platform::di::DiContainer& c) {
                             c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
                         },
                         +[](platform::di::DiContainer& c) { c.DeclareSignal<level::LevelSettingsInitializedSignal>(); },
                         +[](platform::di::DiContainer& c) { c.DeclareSignal<meta::UpdateBonusSignal>(); },
                         +[](platform::di::DiContainer& c) { c.DeclareSignal<meta::StartBonusSignal>(); },
                         +[](platform::di::DiContainer& c) { c.DeclareSignal<meta::StopBonusSignal>(); },
                         +[](platform::di::DiContainer& c) { c.DeclareSignal<meta::CancelBonusSignal>(); },
                         +[](platform::di::DiContainer& c) { c.DeclareSignal<meta::AchievementEventSignal>(); },
                         +[](platform::di::DiContainer& c) { c.DeclareSignal<fx::CancelTaskSignal>(); },
                         +[](platform::di::DiContainer& c) { c.DeclareSignal<app::GamePauseChangedSignal>(); },
                         +[](platform::di::DiContainer& c) { c.DeclareSignal<app::InputPreDownSignal>(); },
                         +[](platform::di::DiContainer& c) { c.DeclareSignal<app::InputToggleSignal>(); }}) {
        declare(container);
    }
    // The graph takes the container's bus, so it has to be created after the container. The locals
    // bound by instance below are therefore destroyed before the container, which is why Dispose
    // is called explicitly while they still exist.
    level::PathGraph graph({}, container.Bus());
    level::BuildingManager buildings;
    InPlay gameState;
    NoInput input;
    container.Bind<level::IPathGraph>().FromInstance(graph);
    container.Bind<level::BuildingManager>().FromInstance(buildings);
    container.Bind<app::IGameStateSource>().FromInstance(gameState);
    container.Bind<app::IInputManager>().FromInstance(input);
    container.Bind<app::GamePauseManager>().AsSingle();
    container.Bind<level::LevelSettingsManager>().AsSingle();
    container.Install<level::WorkerManagerInstaller>();
    container.Install<level::ResourceManagerInstaller>();
    container.Install<level::CancelManagerInstaller>();
    container.Install<level::TaskManagerInstaller>();
    container.Build();

    auto& tasks = container.Resolve<level::TaskManager>();
    // Nothing in this test sets a prediction time, so the 1.0 can only have come in through the
    // installation.
    EXPECT_FLOAT_EQ(tasks.GetCurrentPredictionTime(), 1.0f);
    int noWorkers = 0;
    // The subscription lasts as long as its token, so the token is kept in a local until the end
    // of the test.
    auto token = container.Bus().Subscribe<level::TaskCreationFailedNotEnoughWorkersSignal>([&] { ++noWorkers; });
    auto& target = platform::engine::SceneObject::Create("tree").AddComponent<FakeTarget>();
    // No worker was ever added, so the tap is refused, and the count of one shows that the refusal
    // is announced a single time.
    EXPECT_FALSE(tasks.TryPushTask(target, level::ETaskPriority::Low, false));
    EXPECT_EQ(noWorkers, 1);
    // Two frames run after the refusal with no expectation of their own; they fail the test only
    // if a frame throws or crashes.
    harness.Step(2);
    container.Dispose();
}

}  // namespace
}  // namespace tasks_test
