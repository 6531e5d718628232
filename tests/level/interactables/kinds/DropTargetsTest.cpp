#include "fx/effects/resources/FXDropResourcesManager.h"
#include "tests/support/ResourceEffectsRig.h"
#include "level/interactables/kinds/droppable/EventItemTap.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/kinds/droppable/ResourceTapProviderStateSwitch.h"
#include "level/interactables/kinds/droppable/SeveralWorkerStateController.h"
#include "level/interactables/states/providers/ResourceTapProviderStateSwitchable.h"
#include "level/interactables/states/tap/ResourceTapState.h"
#include "level/tasks/tasks/Task.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gtest/gtest.h>

namespace kinds_test {
namespace {

class DropTargetsTest : public KindsFixture {};

TEST_F(DropTargetsTest, WinningTheLevelCollectsEveryTapDrop) {
    BuildKindsLevel();
    std::vector<platform::engine::ObjectRef<SceneObject>> drops;
    for (int i = 0; i < 3; ++i) {
        auto& tap = MakeInteractable<level::ResourceTap>("Drop" + std::to_string(i), {0, 0, 0},
                                                         {State<level::ResourceTapState>()});
        tap.SetResourceStack({level::ResourceStack(2, level::EResourceType::Wood)}, true);
        EXPECT_TRUE(dynamic_cast<level::ResourceTapState*>(tap.CurrentState())->IsAdditional());
        drops.emplace_back(&tap.gameObject());
    }
    ChangeGameState(save::GameState::Victory);
    Step();
    for (auto& drop : drops) EXPECT_EQ(drop.Get(), nullptr);
}

TEST_F(DropTargetsTest, AnEventItemWithoutCallbackStillDrops) {
    test_support::ResourceEffectsRig effects;
    BuildKindsLevel([&](platform::di::DiContainer& c) { effects.Install(c); });
    auto& tap = MakeInteractable<level::EventItemTap>("Key", {3, 0, 0}, {State<level::ResourceTapState>()});
    auto& manager = scene->Resolve<fx::FXDropResourcesManager>();
    tap.Construct(&manager);
    tap.OnInteractionFinished(1);
    ASSERT_EQ(effects.EventItemDrops().size(), 1u);
    EXPECT_EQ(effects.EventItemDrops()[0].second, (Vector3{3, 0, 0}));
    EXPECT_EQ(manager.Flying(), 1) << "the item's icon is in the air";
}

TEST_F(DropTargetsTest, ASwitchWakesWithItsSourceAndWrapsPastItsSleepingState) {
    BuildKindsLevel();
    auto& source = MakeInteractable<level::StateController>(
        "Tree", {0, 0, 0}, {State<level::ResourceTapProviderStateSwitchable>()});
    auto* switchable = dynamic_cast<level::ResourceTapProviderStateSwitchable*>(source.CurrentState());
    switchable->_useSecondarySet = true;
    auto& toggle = MakeInteractable<level::ResourceTapProviderStateSwitch>(
        "Switch", {0, 0, 0}, {State<ProbeState>(), State<ProbeState>(), State<ProbeState>()},
        [&](level::ResourceTapProviderStateSwitch& s, SceneObject&) { s.SwitchTargets = {switchable}; });
    auto task = std::make_shared<level::Task>(source, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                              level::ETaskType::Sync);
    LevelBus().Fire(level::TaskStatusChangedSignal{task, level::ETaskStatus::Running});
    EXPECT_EQ(toggle.GetCurrentStateIndex(), 2);
    LevelBus().Fire(level::TaskStatusChangedSignal{task, level::ETaskStatus::Running});  // awake: no more waking
    toggle.OnInteractionFinished(1);
    EXPECT_EQ(toggle.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(switchable->_useSecondarySet);
}

TEST_F(DropTargetsTest, SeveralWorkersStandAtTheObjectWhenTheStateGivesNoPlaces) {
    BuildKindsLevel();
    auto& target = MakeInteractable<level::SeveralWorkerStateController>("Log", {1, 2, 0}, {State<ProbeState>()});
    EXPECT_EQ(target.GetWorkerPositions(), (std::vector<Vector3>(3, Vector3{1, 2, 0})));
    EXPECT_EQ(target.GetCurrentWorkerCount(), 0);
    EXPECT_EQ(target.GetWorker(), nullptr);
}

}  // namespace
}  // namespace kinds_test
