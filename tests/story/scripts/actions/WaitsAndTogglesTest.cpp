// The level script's waits, input toggles and camera shakes, played by
// scripts on the tutorial test level through the host's frames.

#include "app/cameras/CameraSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "level/tasks/records/ResourceStack.h"
#include "platform/engine/objects/Object.h"
#include "platform/ui/controls/Button.h"
#include "tests/story/tutorials/TutorialLevelFixture.h"
#include "ui/framework/controls/UIButton2022.h"

#include <gtest/gtest.h>

namespace story_test {
namespace {

using level::EResourceType;
using level::ResourceStack;
using platform::engine::Vector3;

// Scripts here are components that advance with the level's frames, so a test starts one with Run,
// lets frames pass with Step and only then reads its state.
class WaitsAndTogglesTest : public TutorialLevelFixture {
protected:
    void SetUp() override { BuildTutorialLevel({{"tut.one", "Tap"}}); }

    // A machine "Wait" of the actions; its end leads to "After".
    platform::fsm::StateMachineComponent& Run(const std::string& actions) {
        // The text may hold several actions parted by commas, since it is pasted into the array
        // unchanged. "After" has no actions, so a script that gets there stays there.
        return Script(R"({"states": [{"name": "Wait", "actions": [)" + actions +
                      R"(], "transitions": {"FINISHED": "After"}}, {"name": "After"}]})");
    }
    static std::string On(const std::string& action, const std::string& object) {
        return R"({"type": ")" + action + R"(", "GameObject": ")" + object + "\"}";
    }
    // The price is what the waits test, so each test sets the part it is not about out of the way:
    // the worker test asks for 0 wood and 2 workers.
    level::StateController& Gate(const std::string& name, const Vector3& at, int wood, int workers = 1) {
        return MakeInteractable<level::StateController>(
            name, at, {WithBalance<interactables_test::ProbeState>(Costing({ResourceStack(wood, EResourceType::Wood)}, workers))});
    }
};

TEST_F(WaitsAndTogglesTest, TheTutorialWaitHoldsWhileAStepShowsAndPassesWhenNoneDoes) {
    auto& idle = Run(R"({"type": "WaitWhileTutorialOrComics"})");
    Step(2);
    EXPECT_EQ(StateOf(idle), "After");

    // The step is opened before the script starts, so the wait meets a tutorial that is already
    // showing.
    Open(Args("tut.one", E::None, nullptr));
    auto& held = Run(R"({"type": "WaitWhileTutorialOrComics"})");
    Step(3);
    EXPECT_EQ(StateOf(held), "Wait");
    LevelWindows().Hide(*window);
    Step(2);
    EXPECT_EQ(StateOf(held), "After");
}

TEST_F(WaitsAndTogglesTest, TheResourceWaitPassesOnStockAndForgetsADestroyedObjectsConsumer) {
    auto& gate = Gate("Gate", {2, 0, 0}, 3);
    auto& fsm = Run(On("WaitResourcesForObject", "Gate"));
    Step(2);
    EXPECT_EQ(StateOf(fsm), "Wait");
    // Exactly the price of 3, so a stock equal to the cost is enough.
    Stock().Push({ResourceStack(3, EResourceType::Wood)});
    Step(2);
    EXPECT_EQ(StateOf(fsm), "After");

    // The kept consumer goes with its object: a wait on an object without one
    // then ends at once instead of reading a destroyed one.
    Stock().Pop({ResourceStack(3, EResourceType::Wood)});
    SceneObject::Create("Sign");
    // Two waits in a row, the first on an object with a price and the second on a bare one, so
    // that anything kept from the first would show in the second.
    auto& again = Script(R"({"states": [{"name": "One", "actions": [{"type": "WaitResourcesForObject", "GameObject": "Gate"}],
        "transitions": {"FINISHED": "Two"}}, {"name": "Two", "actions": [{"type": "WaitResourcesForObject", "GameObject": "Sign"}],
        "transitions": {"FINISHED": "After"}}, {"name": "After"}]})");
    Step(2);
    EXPECT_EQ(StateOf(again), "One");
    // The gate goes before the wood arrives and no frame runs in between, so the script meets both
    // changes at once.
    platform::engine::Object::DestroyImmediate(&gate.gameObject());
    Stock().Push({ResourceStack(3, EResourceType::Wood)});
    // More frames than elsewhere, as two states have to end one after the other.
    Step(4);
    EXPECT_EQ(StateOf(again), "After");
}

TEST_F(WaitsAndTogglesTest, TheWorkerWaitCountsRegisteredWorkersInMulticlickAndFreeOnesInNormal) {
    Gate("Gate", {2, 0, 0}, 0, 2);
    Worker({0, 0, 0});
    // One worker is registered and the gate asks for two, so the wait holds until the second one
    // is made.
    auto& fsm = Run(On("WaitWorkerForObject", "Gate"));
    Step(2);
    EXPECT_EQ(StateOf(fsm), "Wait");
    Worker({1, 0, 0});
    Step(2);
    EXPECT_EQ(StateOf(fsm), "After");

    // The toggle stands before the wait in the same state and switches the task manager to Normal.
    // No task has been pushed, so both workers are free and the price of two is met.
    auto& normal = Run(R"({"type": "InputToggle", "Toggle": false}, {"type": "WaitWorkerForObject", "GameObject": "Gate"})");
    Step(3);
    EXPECT_EQ(Tasks().GetMode(), level::TaskManager::ETaskManagerMode::Normal);
    EXPECT_EQ(StateOf(normal), "After");  // both are free
}

TEST_F(WaitsAndTogglesTest, WaitsOnObjectsWithoutWhatTheyTestEndAtOnce) {
    // A bare object without price, task or light. A wait that held on it would stop the script for
    // good.
    SceneObject::Create("Sign");
    for (const char* action : {"WaitResourcesForObject", "WaitTaskForObject", "WaitWorkerForObject",
                               "WaitForObjectAviability", "WaitLightForObject"}) {
        SCOPED_TRACE(action);
        auto& fsm = Run(On(action, "Sign"));
        Step(3);
        EXPECT_EQ(StateOf(fsm), "After");
    }
}

TEST_F(WaitsAndTogglesTest, TogglesSetTheirSwitchesAndAScriptBlockEndsWithPlay) {
    std::vector<std::string> heard;
    tokens.push_back(story->Bus().Subscribe<app::InputToggleSignal>(
        [&](const app::InputToggleSignal& s) { heard.push_back(s.Toggle ? "taps off" : "taps on"); }));
    // The level may have declared the camera signals already, so each is declared only when it is
    // missing.
    if (!story->Bus().IsDeclared<app::CameraShakedSignal>()) story->DeclareSignal<app::CameraShakedSignal>();
    if (!story->Bus().IsDeclared<app::CameraSmoothShakedSignal>()) story->DeclareSignal<app::CameraSmoothShakedSignal>();
    tokens.push_back(story->Bus().Subscribe<app::CameraShakedSignal>(
        [&](const app::CameraShakedSignal& s) { heard.push_back("shake " + std::to_string(s.Time)); }));
    tokens.push_back(story->Bus().Subscribe<app::CameraSmoothShakedSignal>([&](const app::CameraSmoothShakedSignal& s) {
        heard.push_back("smooth " + std::to_string(s.Time) + " " + std::to_string(s.Intensity));
    }));
    auto& fsm = Run(R"({"type": "InputBlockToggle", "Toggle": true}, {"type": "CancelToggle", "Toggle": false},
                       {"type": "InputToggle", "Toggle": false}, {"type": "CameraShake"}, {"type": "CameraSmoothShake"},
                       {"type": "GameInputToggle", "InputBlocked": true})");
    Step(3);
    EXPECT_EQ(StateOf(fsm), "After");
    // The shakes are written without any fields, so these are their default values: 1 s for the
    // plain one, 3 s at intensity 0.5 for the smooth one. std::to_string prints six decimals.
    EXPECT_EQ(heard, (std::vector<std::string>{"taps off", "shake 1.000000", "smooth 3.000000 0.500000"}));
    EXPECT_EQ(Tasks().GetMode(), level::TaskManager::ETaskManagerMode::Normal);
    // blocked is a running balance: a block raises it by one and the release at the end of this
    // test lowers it by one.
    EXPECT_EQ(blocked, 1);

    // A button blocked by the script answers again once play leaves Gameplay.
    SceneObject& object = SceneObject::Create("Button");
    object.AddComponent<platform::ui::Button>();
    core::BaseLogHandler logHandler;
    core::LogSystem logSystem(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                              core::ELogType::Info, logHandler);
    auto& button = object.AddComponent<ui::UIButton2022>();
    // The button gets the story bus before the block is fired, since it can only react to signals
    // sent after that.
    button.Construct(story->Bus(), logSystem);
    story->Bus().Fire(app::InputUIBlockedSignal{nullptr});
    EXPECT_TRUE(button.IsBlocked());
    ChangeGameState(save::GameState::Victory);
    EXPECT_FALSE(button.IsBlocked());

    // The scene object outlives this test body, while logSystem and logHandler are locals, so the
    // button is disposed while both still exist.
    button.Dispose();
    // The balance is compared with its value just before the release, so the check does not depend
    // on what the change to Victory did to it.
    const int before = blocked;
    auto& free = Run(R"({"type": "GameInputToggle", "InputBlocked": false})");
    Step(2);
    EXPECT_EQ(StateOf(free), "After");
    EXPECT_EQ(blocked, before - 1);
}

}  // namespace
}  // namespace story_test
