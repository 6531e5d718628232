// The game's level-script actions through a machine served by a level
// container: the table of their effects, branches and finishes.

#include "analytics/AnalyticsGlobalContext.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/kinds/molehills/IFastResetProvider.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/timer/TimerSignals.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/StateMachine.h"
#include "story/scripts/FsmWalks.h"
#include "story/scripts/ScriptActions.h"
#include "story/scripts/actions/services/SendTutorialAnalyticsEvent.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"
#include "tests/story/RecordingAnalytics.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using level::EResourceType;
using level::ResourceStack;
using platform::engine::SceneObject;
using platform::fsm::StateMachine;
using handlers_test::ProbeState;

// Answers readiness from ready and counts the calls of Reset in resets, so a test can tell an
// action that only asks from one that really resets, and can see how often it did so.
class FakeReset : public platform::engine::Behaviour, public level::IFastResetProvider {
public:
    void Reset() override { ++resets; }
    bool IsAviabilityReset() override { return ready; }
    bool ready = false;
    int resets = 0;
};

// A test calls Build before its first Run, because Run injects each machine from the container
// that Build creates. Machines stay in the fixture until teardown, so a reference returned by Run
// remains valid while further ones are started in the same test.
class ScriptActionsTest : public handlers_test::HandlersFixture {
protected:
    // The registry is passed to each StateMachine when it is made, so the action types have to be
    // known before the first Run.
    ScriptActionsTest() { story::RegisterScriptActions(registry); }
    ~ScriptActionsTest() override {
        // The machines were injected from the script container, so they go first. The container
        // goes next, while the inherited scene container it was built on is still there.
        machines.clear();
        script.reset();
    }

    // The level plus a script context holding the script's own services.
    void Build() {
        Line(5);
        BuildHandlersLevel();
        // The script container is handed the scene container, so the level has to be built before
        // this point.
        script = std::make_unique<platform::di::DiContainer>(scene.get());
        script->DeclareSignal<level::GoalEventSignalPtr>();
        script->DeclareSignal<level::LevelTimerStopSignal>();
        script->DeclareSignal<level::AnimationLoopSignal>();
        // This signal may already be known to the bus that the script container uses, so it is
        // declared only when it is missing.
        if (!script->Bus().IsDeclared<fx::OutlineUpdatedSignal>()) script->DeclareSignal<fx::OutlineUpdatedSignal>();
        // These instances are fixture members, so a test can read the recorded events and saves
        // after its actions have run.
        script->Bind<analytics::IGameAnalyticsGroup>().FromInstance(analyticsGroup);
        script->Bind<analytics::AnalyticsGlobalContext>().FromInstance(globalContext);
        script->Bind<save::ISaveManager>().FromInstance(saves);
        script->Build();
        // The level that the analytics action puts into its texts. With 7 here, the last test
        // expects "level_7_intro".
        globalContext.SetCurrentLevel(7);
    }

    // One state "A" holding the action; "T", "F" and FINISHED lead to the
    // states of those names, "AGAIN" back to "A"; the variable "target" names
    // "Mole". Served, started.
    StateMachine& Run(const std::string& action) {
        // The action text is pasted into the array as it stands and has to be valid JSON. The
        // state read after Run tells how the action went: "Done" for a finish, "True" or "False"
        // for a sent event, "A" for an action that has done neither.
        auto document = platform::fsm::StateMachineDocument::ParseText(
            R"({"variables": {"target": {"type": "object", "value": "Mole"}},
                "globalTransitions": {"AGAIN": "A"},
                "states": [{"name": "A", "actions": [)" + action +
                R"(], "transitions": {"T": "True", "F": "False", "FINISHED": "Done"}},
                {"name": "True"}, {"name": "False"}, {"name": "Done"}]})",
            "test");
        // Held by pointer, so the vector may grow without moving machines that a test still refers
        // to.
        machines.push_back(std::make_unique<StateMachine>(std::move(document), registry));
        StateMachine& machine = *machines.back();
        // Injection comes before Start, because Start enters "A" and many actions do their work
        // right there: several tests check the effect without a single Update.
        story::InjectMachine(machine, *script);
        machine.Start();
        return machine;
    }

    // Makes one ProbeState for each index. With the default of two, index 0 is the start and index
    // 1 is the last state, which the checks on range and on IgnoreLastState count on.
    level::StateController& Tree(const std::string& name = "Tree", int states = 2) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> list;
        for (int i = 0; i < states; ++i) list.push_back(State<ProbeState>());
        return MakeInteractable<level::StateController>(name, {4, 0, 0}, list);
    }
    // The flag belongs to the current state and not to the controller, so after a change of state
    // this reads a different flag.
    static bool Flag(level::StateController& c) { return static_cast<level::BaseState*>(c.CurrentState())->Interactable; }

    platform::fsm::ActionRegistry registry;
    story_test::RecordingAnalytics analyticsGroup;
    analytics::AnalyticsGlobalContext globalContext;
    test_support::ProfileSaveManager saves;
    std::unique_ptr<platform::di::DiContainer> script;
    std::vector<std::unique_ptr<StateMachine>> machines;
};

TEST_F(ScriptActionsTest, StateActionsMoveAndFlagTheInteractable) {
    Build();
    auto& tree = Tree();
    // The tree has indexes 0 and 1, so 2 is one past the end. The action leaves the tree alone and
    // still finishes, so such an index does not hold up the script.
    EXPECT_EQ(Run(R"({"type": "SetState", "Target": "Tree", "TargetState": 2})").CurrentStateName(), "Done");
    EXPECT_EQ(tree.GetCurrentStateIndex(), 0);  // index = number of states: nothing
    Run(R"({"type": "NextState", "Target": "Tree"})");
    EXPECT_EQ(tree.GetCurrentStateIndex(), 1);
    Run(R"({"type": "ActivateInteractableObject", "TargetObject": "Tree", "Flag": false, "IgnoreLastState": true})");
    EXPECT_TRUE(Flag(tree));  // on its last state: left alone
    // Moves the tree off its last state, so that the same JSON as before now takes effect. Only
    // the tree's position differs between the two checks.
    Run(R"({"type": "SetState", "Target": "Tree", "TargetState": 0})");
    EXPECT_EQ(tree.GetCurrentStateIndex(), 0);
    Run(R"({"type": "ActivateInteractableObject", "TargetObject": "Tree", "Flag": false, "IgnoreLastState": true})");
    EXPECT_FALSE(Flag(tree));
    // The step before left the flag at false, so a true after the update can only come from this
    // action.
    auto& toggle = Run(R"({"type": "ToggleInteractableObject", "GameObject": "Tree", "Interactable": true})");
    EXPECT_FALSE(Flag(tree));  // acts in its update
    toggle.Update(0.1f);
    EXPECT_TRUE(Flag(tree));
    EXPECT_EQ(toggle.CurrentStateName(), "Done");

    // Branches send one of their events and do not finish.
    auto& plain = SceneObject::Create("Plain");
    (void)plain;
    // "Tree" carries a StateController while "Plain" is a bare scene object, and this difference
    // decides the branch.
    EXPECT_EQ(Run(R"({"type": "CheckIntetactableTagret", "IntetactableTagret": "Tree", "SendTrueEvent": "T",
                     "SendFalseEvent": "F"})").CurrentStateName(), "True");
    EXPECT_EQ(Run(R"({"type": "CheckIntetactableTagret", "IntetactableTagret": "Plain", "SendTrueEvent": "T",
                     "SendFalseEvent": "F"})").CurrentStateName(), "False");
    EXPECT_EQ(Run(R"({"type": "CheckBoosterRework", "SendTrueEvent": "T", "SendFalseEvent": "F"})").CurrentStateName(),
              "True");
}

TEST_F(ScriptActionsTest, SignalActionsFireWhatTheyStand) {
    Build();
    auto& tree = Tree();
    // A bare object without a StateController, used below as the array entry that has no outline
    // to update.
    SceneObject::Create("Rock");
    std::vector<std::string> heard;
    // Declared after heard, so the tokens are destroyed before the list that the handlers write
    // to.
    std::vector<platform::signals::SubscriptionToken> tokens;
    auto& bus = script->Bus();
    // The action below sets only GoalEvent, yet the expected entry ends in "unhide": the flag is
    // on when the script does not mention it.
    tokens.push_back(bus.Subscribe<level::GoalEventSignalPtr>([&](const level::GoalEventSignalPtr& s) {
        heard.push_back("goal " + s->String + (s->UnHideHidden ? " unhide" : ""));
    }));
    tokens.push_back(bus.Subscribe<level::LevelTimerStopSignal>(
        [&](const level::LevelTimerStopSignal& s) { heard.push_back(s.IsStop ? "stop" : "resume"); }));
    tokens.push_back(bus.Subscribe<level::AnimationLoopSignal>([&] { heard.push_back("loop"); }));
    tokens.push_back(bus.Subscribe<fx::OutlineUpdatedSignal>([&](const fx::OutlineUpdatedSignal& s) {
        // The signal carries an interface pointer, so the tree is converted to that interface
        // before the two addresses are compared.
        heard.push_back(s.Target == static_cast<level::IOutlineProvider*>(&tree) ? "outline tree" : "outline ?");
    }));
    Run(R"({"type": "FSMGoalEventCompleted", "GoalEvent": "bridge"})");
    Run(R"({"type": "FSMGoalEventCompleted"})");  // no event: nothing
    Run(R"({"type": "StopLevelTimer", "Stop": true})");
    // Without the Stop field the action reads it as false, so the timer is told to resume.
    Run(R"({"type": "StopLevelTimer"})");
    Run(R"({"type": "AnimationLoop"})");
    // "Rock" comes first in the array and is passed over. It neither fires a signal, which would
    // be heard as "outline ?", nor keeps "Tree" from being reached.
    EXPECT_EQ(Run(R"({"type": "UpdateOutlineAction", "StateControllerArray": ["Rock", "Tree"]})").CurrentStateName(),
              "Done");
    // All handlers write to one list, so this checks order and number as well: six runs leave five
    // entries, since the goal action without an event adds none.
    EXPECT_EQ(heard, (std::vector<std::string>{"goal bridge unhide", "stop", "resume", "loop", "outline tree"}));
}

TEST_F(ScriptActionsTest, FadeSpriteIsLinearInFrameTime) {
    Build();
    auto& cloud = SceneObject::Create("Cloud");
    auto& sprite = cloud.AddComponent<platform::engine::SpriteRenderer>();
    // The first update only starts the clock, so its 0.5 s does not count. The second brings 0.5
    // of 1 s and alpha 1 - 0.5 = 0.5; the third reaches 1 s, alpha 0 and the finish. A fade of 1 s
    // therefore takes three updates of 0.5 s here.
    auto& fade = Run(R"({"type": "FadeSprite", "GameObject": "Cloud", "Fade": 0, "Time": 1})");
    fade.Update(0.5f);
    EXPECT_FLOAT_EQ(sprite.color().a, 1.0f);
    fade.Update(0.5f);
    EXPECT_FLOAT_EQ(sprite.color().a, 0.5f);
    EXPECT_EQ(fade.CurrentStateName(), "A");
    fade.Update(0.5f);
    EXPECT_FLOAT_EQ(sprite.color().a, 0.0f);
    EXPECT_EQ(fade.CurrentStateName(), "Done");

    // The fade before left the alpha at 0. With a Time of 0 there is no starting update that keeps
    // the old value: 0.25 is set and the state ends in the same call.
    auto& instant = Run(R"({"type": "FadeSprite", "GameObject": "Cloud", "Fade": 0.25, "Time": 0})");
    instant.Update(0.01f);  // the first update sets the final alpha
    EXPECT_FLOAT_EQ(sprite.color().a, 0.25f);
    EXPECT_EQ(instant.CurrentStateName(), "Done");
    // No object has this name, so the action finishes on entry, without an Update.
    EXPECT_EQ(Run(R"({"type": "FadeSprite", "GameObject": "Nowhere"})").CurrentStateName(), "Done");
}

TEST_F(ScriptActionsTest, ObjectsAndProvidersDestroyedSinceReadAsMissing) {
    Build();
    auto& a = SceneObject::Create("A1");
    // Switched off by hand so that the activation shows. "Gone" names no object, and that entry
    // must neither undo the work on "A1" nor hold the state.
    a.SetActive(false);
    EXPECT_EQ(Run(R"({"type": "FSMActivateMultipleGameObjects", "Targets": ["A1", "Gone"]})").CurrentStateName(), "Done");
    EXPECT_TRUE(a.activeSelf());

    auto& mole = SceneObject::Create("Mole");
    auto& reset = mole.AddComponent<FakeReset>();
    // The target comes through the machine's variable rather than as a fixed name, so that the
    // test can empty it later and enter the same action again.
    auto& machine = Run(R"({"type": "ResetObjectProvider", "TargetGameObject": {"variable": "target"}})");
    machine.Update(0.1f);
    EXPECT_EQ(machine.CurrentStateName(), "A");  // waits until a reset changes something
    reset.ready = true;
    machine.Update(0.1f);
    EXPECT_EQ(reset.resets, 1);
    EXPECT_EQ(machine.CurrentStateName(), "Done");

    // A later entry without a target reuses the provider; once it is
    // destroyed it reads as missing, never as the freed object.
    machine.FindVariable("target")->Clear();
    // "AGAIN" is a global transition, so it leads back to "A" from "Done" too. The provider is
    // still ready, and the next update raises the count from 1 to 2 although no target is named
    // any more.
    machine.SendEvent("AGAIN");
    machine.Update(0.1f);
    EXPECT_EQ(reset.resets, 2);
    // From here on mole and reset refer to a destroyed object, so only the machine's state may be
    // checked. The finish comes on entry, without an Update.
    platform::engine::Object::DestroyImmediate(&mole);
    machine.SendEvent("AGAIN");
    EXPECT_EQ(machine.CurrentStateName(), "Done");
}

TEST_F(ScriptActionsTest, TheFirstAvailableEntrySendsItsEvent) {
    Build();
    Home({2, 0, 0});
    Worker({2, 0, 0});
    // Each gate costs 1 wood, so the 5 pushed later pay for either one. Both then qualify, and the
    // order of the settings decides.
    auto& gateA = MakeInteractable<level::StateController>(
        "GateA", {1, 0, 0}, {WithBalance<ProbeState>(Costing({ResourceStack(1, EResourceType::Wood)}))});
    auto& gateB = MakeInteractable<level::StateController>(
        "GateB", {3, 0, 0}, {WithBalance<ProbeState>(Costing({ResourceStack(1, EResourceType::Wood)}))});
    ChangeGameState(save::GameState::PreGameplay);
    ChangeGameState(save::GameState::Gameplay);
    // The events only tell the gates apart: "False" means GateA was chosen and "True" means GateB.
    // They do not stand for failure and success.
    const std::string action = R"({"type": "FirstAviabilityObject", "AviabilityObjectSettings": [
        {"StateController": "GateA", "Event": "F"}, {"StateController": "GateB", "Event": "T"}]})";
    auto& waiting = Run(action);
    waiting.Update(0.1f);
    EXPECT_EQ(waiting.CurrentStateName(), "A");  // neither qualifies without wood
    Stock().Push({ResourceStack(5, EResourceType::Wood)});
    // Both gates must qualify here. Otherwise the "False" below could mean that GateA was the only
    // candidate, which would say nothing about order.
    ASSERT_TRUE(gateA.IsAvailable());
    ASSERT_TRUE(gateB.IsAvailable());
    waiting.Update(0.1f);
    EXPECT_EQ(waiting.CurrentStateName(), "False");  // only the first one's event

    // No task has been pushed for GateA yet, and a cancel with nothing to cancel still finishes.
    auto& cancel = Run(R"({"type": "FSMForceTaskCancel", "TargetGameObject": "GateA"})");
    EXPECT_EQ(cancel.CurrentStateName(), "Done");
    ASSERT_TRUE(Tasks().TryPushTask(gateA, level::ETaskPriority::Low, false));
    // The task is fetched before the cancel, so its status can be read whether or not the manager
    // still finds it by target afterwards.
    auto task = Tasks().GetTaskForTarget(gateA);
    Run(R"({"type": "FSMForceTaskCancel", "TargetGameObject": "GateA"})");
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Cancelled);
    EXPECT_EQ(Run(R"({"type": "FSMForceTaskCancel"})").CurrentStateName(), "A");  // no object: unfinished

    // The first entry now names a destroyed object. It is skipped and GateB's event is sent; the
    // reference gateA must not be used after this.
    platform::engine::Object::DestroyImmediate(&gateA.gameObject());
    auto& later = Run(action);
    later.Update(0.1f);
    EXPECT_EQ(later.CurrentStateName(), "True");
}

TEST_F(ScriptActionsTest, ATutorialIsCheckedAndRecordedOncePerProfile) {
    Build();
    // "Done" means the profile has no record of this tutorial and the script may go on. Once
    // SetTutorialVisible has recorded the id, the same check stays in "A" and the actions behind
    // it are not reached.
    const std::string check = R"({"type": "CheckTutorialVisible", "TutorialId": "level_1_intro"})";
    EXPECT_EQ(Run(check).CurrentStateName(), "Done");
    EXPECT_EQ(Run(R"({"type": "CheckTutorialVisible"})").CurrentStateName(), "A");  // no id: stops here
    EXPECT_EQ(Run(R"({"type": "SetTutorialVisible"})").CurrentStateName(), "A");
    // The SetTutorialVisible without an id stopped before it asked for a save.
    EXPECT_TRUE(saves.saves.empty());
    EXPECT_EQ(Run(R"({"type": "SetTutorialVisible", "TutorialId": "level_1_intro"})").CurrentStateName(), "Done");
    EXPECT_EQ(saves.saves, (std::vector<bool>{false}));  // at the end of the frame
    EXPECT_EQ(Run(check).CurrentStateName(), "A");
}

TEST_F(ScriptActionsTest, BonusesAreToppedUpNeverTakenAway) {
    Build();
    auto& bonuses = scene->Resolve<test_support::FakeBonusManager>();
    meta::BonusSettings record;
    record.PlayerSettings.Type = core::BonusType::QuickResources;
    record.PlayerSettings.CountBonus = 1;
    bonuses.Load({record});
    // Count is the amount to reach, not an amount to add: from 1 up to 3 the action gives 2.
    Run(R"({"type": "BonusCountChange", "BonusType": "QuickResources", "Count": 3})");
    EXPECT_EQ(bonuses.GetBonus(core::BonusType::QuickResources)->Settings().CountBonus, 3);
    // The type may also be written as a number. Count 2 is below the 3 already held, so the count
    // stays as it is.
    Run(R"({"type": "BonusCountChange", "BonusType": 1, "Count": 2})");
    EXPECT_EQ(bonuses.GetBonus(core::BonusType::QuickResources)->Settings().CountBonus, 3);
    Run(R"({"type": "BonusCountChange", "BonusType": "Acceleration", "Count": 2})");  // not loaded: nothing
    // One event for three runs. The "x2" is the difference 3 - 1, and the two runs that changed
    // nothing recorded nothing.
    EXPECT_EQ(analyticsGroup.events, (std::vector<std::string>{"free 1 x2 reason 5"}));
}

TEST_F(ScriptActionsTest, TutorialAnalyticsNameTheLevelAndThePart) {
    // The level passed in, 3, replaces the 7 inside the first id, and the trailing "_2" is
    // dropped. An id of a single part, or none, gives the part "0", while "a_b" gives "b".
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"("level_7_intro_2")", "level_3_intro"},
        {R"("intro")", "level_3_0"},
        {"null", "level_3_0"},
        {R"("a_b")", "level_3_b"},
    };
    for (const auto& [id, expected] : cases) {
        platform::fsm::FsmString parameter;
        // The table holds JSON texts, hence the inner quotes. For "null" nothing is read, so the
        // parameter stays as it was constructed.
        if (std::string(id) != "null") parameter.Literal().Read(nlohmann::json::parse(id));
        EXPECT_EQ(story::SendTutorialAnalyticsEvent::TutorialText(parameter, 3), expected) << id;
    }
    Build();
    for (const char* type : {"TutorialStart", "TutorialStep", "TutorialFinished"}) {
        auto& machine = Run(std::string(R"({"type": "SendTutorialAnalyticsEvent", "TutorialId": "level_7_intro_2",
                                            "StepIndex": 4, "EventType": ")") + type + "\"}");
        machine.Update(0.1f);
        EXPECT_EQ(machine.CurrentStateName(), "Done");
    }
    // The step event alone carries the StepIndex 4. Start and complete share the same text without
    // it.
    EXPECT_EQ(analyticsGroup.events, (std::vector<std::string>{"start level_7_intro", "step level_7_intro 4",
                                                               "complete level_7_intro"}));
}

}  // namespace
