// The floors of a map (the height bands are tested with the map records):
// the camera offsets, the switch of the shown floor
// (objects, goal objects, objects that ignore it, both cameras, the signal)
// and the start of a level on the main floor.

#include "app/cameras/CameraManager.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/cameras/CameraView.h"
#include "app/cameras/MainCamera.h"
#include "app/flow/GameSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/goals/GoalCount.h"
#include "level/tasks/goals/GoalEvent.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/GoalTask.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/sublevels/SubLevelManagerInstaller.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "tests/app/CamerasAndTransitionsFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using level::ESubLevelType;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// Checks the camera offset of each sampled floor, then drives real floor switches in a container
// with cameras, goals, resources and settings. Object places a scene object at a height and
// registers it with the manager, which records its floor at that moment. SetSubLevel then turns
// the registered objects on or off, moves both cameras and fires a signal that the fixture
// collects in shown. Height, tag and flag therefore have to be set before registration.
TEST(SubLevelBandsTest, CameraOffsets) {
    EXPECT_EQ(level::SubLevelManager::GetCameraPositionStatic(ESubLevelType::Main), Vector3(0, 0, -10000));
    // Each floor is 18 units below the one above it, and SubDown5 is the sixth below Main: 6 * 18
    // = 108. By the same count SubDown1 lies at -36.
    EXPECT_EQ(level::SubLevelManager::GetCameraPositionStatic(ESubLevelType::SubDown5), Vector3(0, -108, -10000));
    const level::SubLevelManager manager;
    const auto offset = manager.GetCameraPosition(ESubLevelType::SubDown1);
    EXPECT_FLOAT_EQ(offset.x, 0.0f);
    EXPECT_FLOAT_EQ(offset.y, -36.0f);
}

// A goal reduced to its id. It is never complete and has no targets, so the only thing that links
// scene objects to it is a goal tag equal to that id.
class NamedGoal final : public level::IGoal {
public:
    explicit NamedGoal(std::string id) : _id(std::move(id)) {}
    int GetTotalCount() override { return 1; }
    int GetCurrentCount() override { return 1; }
    bool IsComplete() override { return false; }
    bool IsCompleteTarget(level::IGoalTarget*) override { return false; }
    bool HasTarget(level::IGoalTarget*) override { return false; }
    bool RemoveTarget(SceneObject*) override { return false; }
    std::vector<level::IGoalTarget*> GetAliveGoalTargets() override { return {}; }
    std::vector<level::IGoalTarget*> GetGoalTargets() override { return {}; }
    std::string GetGoalIcon() override { return {}; }
    std::string GetId() override { return _id; }
    level::EGoalMultiplier GetGoalMultiplier() override { return level::EGoalMultiplier::Small; }
    bool IsHidden() override { return false; }
    void Visible(bool) override {}

private:
    std::string _id;
};

class SubLevelSwitchTest : public app_test::CamerasAndTransitionsFixture {
protected:
    // Declarations and bindings all come before Build, while the subscription and the goal need
    // the built container. The goal classes are bound one by one here, along with the signals and
    // factories that go with them.
    void SetUp() override {
        container = std::make_unique<platform::di::DiContainer>();
        auto& c = *container;
        c.Install<ui::UIGlobalCanvasInstaller>();
        c.Install<app::CameraManagerInstaller>();
        c.DeclareSignal<app::GameStateChangedSignalPtr>();
        c.DeclareSignal<level::ResourceChangedSignal>();
        c.DeclareSignal<level::LevelSettingsInitializedSignal>();
        c.DeclareSignal<level::GoalProgressUpdatedPtr>();
        c.DeclareSignal<level::GoalCreatedSignal>();
        c.DeclareSignal<level::HighlightGoalsSignal>();
        c.DeclareSignal<level::WorkerMovingToHomeSignal>();
        c.DeclareSignal<level::WorkerMovedToHomeSignal>();
        c.Bind<level::LevelSettingsManager>().AsSingle();
        c.Install<level::ResourceManagerInstaller>();
        c.BindFactory<level::GoalTaskFactory>().To<level::GoalTask>();
        c.BindFactory<level::GoalEventFactory>().To<level::GoalEvent>();
        c.BindFactory<level::GoalCountFactory>().To<level::GoalCount>();
        c.BindInterfacesAndSelfTo<level::GoalManager>().AsSingle().NonLazy();
        c.Install<level::SubLevelManagerInstaller>();
        c.Build();
        tokens.push_back(c.Bus().Subscribe<level::SubLevelChangedSignal>(
            [this](const level::SubLevelChangedSignal& signal) { shown.push_back(signal.SubLevelType); }));
        // With this goal registered, an object tagged "gate" counts as a goal object; objects with
        // an empty tag do not.
        c.Resolve<level::GoalManager>().RegisterGoal(std::make_unique<NamedGoal>("gate"));
    }

    level::StateController& Object(const char* name, float y, std::string goalTag = {}, bool ignore = false) {
        auto& object = SceneObject::Create(name);
        // The height must be set before Register below, or the object would be recorded on the
        // floor of its old position.
        object.transform().SetPosition({1.0f, y, 0.0f});
        auto& controller = object.AddComponent<level::StateController>();
        controller.GoalTag = std::move(goalTag);
        controller.IsIgnoreDeactiveOnSubLevel = ignore;
        Manager().Register(controller);
        return controller;
    }
    level::SubLevelManager& Manager() { return container->Resolve<level::SubLevelManager>(); }
    Vector3 MainCameraAt() { return container->Resolve<app::MainCamera>().GetView()->transform().position(); }
    // The interface camera has one more layer than the main one: its view wraps an engine view,
    // and the position is read from the latter.
    Vector3 HudCameraAt() {
        return container->Resolve<app::InterfaceCamera>().GetView()->GetEngineView()->transform().position();
    }

    // Floors in the order of their signals, repeats included.
    std::vector<ESubLevelType> shown;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_F(SubLevelSwitchTest, ShowingAFloorSwitchesItsObjectsAndMovesBothCameras) {
    auto& top = Object("Top", 0.0f);
    // SubDown1 reaches from below -27 down to -45, so -30 and -44 test both ends of the same
    // floor. Gate lies on Main by height, and Lamp at -80 falls on SubDown3.
    auto& down1 = Object("Down1", -30.0f);
    auto& down1b = Object("Down1b", -44.0f);
    auto& gate = Object("Gate", 0.0f, "gate");
    auto& lamp = Object("Lamp", -80.0f, {}, true);
    lamp.gameObject().SetActive(false);
    // Both depths are read before the switch, because the cameras may only move in x and y and
    // each has to keep its own z.
    const float hudDepth = HudCameraAt().z;
    const float mainDepth = MainCameraAt().z;

    Manager().SetSubLevel(ESubLevelType::SubDown1);
    EXPECT_FALSE(top.gameObject().activeSelf());
    EXPECT_TRUE(down1.gameObject().activeSelf());
    EXPECT_TRUE(down1b.gameObject().activeSelf());
    EXPECT_TRUE(gate.gameObject().activeSelf()) << "goal objects stay on every floor";
    EXPECT_FALSE(lamp.gameObject().activeSelf()) << "an object that ignores the switch keeps its state";
    EXPECT_EQ(Manager().GetSubLevelType(), ESubLevelType::SubDown1);
    // The y of -36 is the offset of SubDown1, two floors of 18.
    EXPECT_EQ(MainCameraAt(), Vector3(0, -36, mainDepth));
    EXPECT_EQ(HudCameraAt(), Vector3(0, -36, hudDepth));

    // Showing it again repeats the pass and the signal.
    top.gameObject().SetActive(true);
    // Top was switched on by hand just before, so it goes off again only if the manager does not
    // return early for a floor already shown.
    Manager().SetSubLevel(ESubLevelType::SubDown1);
    EXPECT_FALSE(top.gameObject().activeSelf());
    EXPECT_EQ(shown, (std::vector<ESubLevelType>{ESubLevelType::SubDown1, ESubLevelType::SubDown1}));
}

TEST_F(SubLevelSwitchTest, EverySwitchIsLoggedWithTheFloorsName) {
    auto log = std::make_shared<test_support::LogRecorder>();
    // The recorder takes over after SetUp, so messages from building the container are not in it.
    platform::log::ScopedLogHandler scope(log);
    Manager().SetSubLevel(ESubLevelType::SubDown1);
    Manager().SetSubLevel(ESubLevelType::Main);
    std::vector<std::string> lines;
    // Other code may log during a switch as well, so only the messages about floors are compared.
    for (const auto& entry : log->entries) {
        if (entry.message.find("sub level") != std::string::npos) lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"[Debug] new sub level SubDown1", "[Debug] new sub level Main"}));
}

TEST_F(SubLevelSwitchTest, RegistrationKeepsTheFloorOfItsPositionThenAndCanBeUndone) {
    auto& mover = Object("Mover", 0.0f);
    mover.transform().SetPosition({1.0f, -30.0f, 0.0f});  // moved later: still recorded on Main
    // Were the height read at the time of the switch, -30 would put the object on SubDown1 and it
    // would stay visible. It is hidden because its entry still says Main.
    Manager().SetSubLevel(ESubLevelType::SubDown1);
    EXPECT_FALSE(mover.gameObject().activeSelf());

    // Registering reads the position again, now -30, so the entry becomes SubDown1 and the next
    // switch shows the object.
    Manager().Register(mover);  // a second registration overwrites the first
    Manager().SetSubLevel(ESubLevelType::SubDown1);
    EXPECT_TRUE(mover.gameObject().activeSelf());

    Manager().Unregister(mover);
    // An entry for SubDown1 would be turned off on Main. The object stays on, so the pass no
    // longer touches it after Unregister.
    Manager().SetSubLevel(ESubLevelType::Main);
    EXPECT_TRUE(mover.gameObject().activeSelf());
}

TEST_F(SubLevelSwitchTest, BoosterApplyingShowsTheMainFloor) {
    auto& top = Object("Top", 0.0f);
    // Starting on a lower floor hides Top and moves the camera down, so the checks at the end
    // cannot pass without a real switch back to Main.
    Manager().SetSubLevel(ESubLevelType::SubDown3);
    // Drops the signal of this preparatory switch, leaving only those caused by game states.
    shown.clear();
    // The signal travels as a shared pointer, matching the pointer type declared in SetUp; only
    // the first of its two states varies between the calls.
    auto fire = [this](save::GameState state) {
        container->Bus().Fire(std::make_shared<app::GameStateChangedSignal>(
            app::GameStateChangedSignal{state, save::GameState::LevelLoading}));
    };
    // Another game state must leave the floor alone, so nothing may be recorded yet.
    fire(save::GameState::PreGameplay);
    EXPECT_TRUE(shown.empty());
    fire(save::GameState::BoosterApplying);
    EXPECT_EQ(shown, (std::vector<ESubLevelType>{ESubLevelType::Main}));
    EXPECT_TRUE(top.gameObject().activeSelf());
    EXPECT_EQ(MainCameraAt().y, 0.0f);
}

}  // namespace
