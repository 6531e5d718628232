/*
 * Runs state machines parsed from small JSON texts and checks the order in which their actions'
 * hooks run, the state they end in and the errors that bad texts raise. A recording action
 * registered as "Probe" appends its hook calls to a log owned by the fixture, and the tests
 * compare that log or the current state's name with what the text should produce. The hooks reach
 * the log through a global pointer that the fixture sets on construction and clears on
 * destruction, so a probe may run only while a fixture is alive. The last test drives a machine
 * through a scene object component and host frames instead of direct Update calls.
 */
#include "platform/fsm/FsmError.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using namespace platform::fsm;

// Probes are registered by type and configured from JSON, which leaves no argument to hand them
// the log. The hooks dereference this without a null check.
std::vector<std::string>* g_log = nullptr;

// Writes "<tag>:enter", "<tag>:update", "<tag>:exit"; finishes after `updates` updates
// (never with -1), and may send an event on enter.
class Probe : public FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override {
        _tag = fields.value("tag", "");
        _updates = fields.value("updates", -1);
        _send = fields.value("send", "");
    }
    void OnEnter() override {
        g_log->push_back(_tag + ":enter");
        // A state can be entered again, as Closed is in kDoor, so counting starts afresh on each
        // entry.
        _count = 0;
        // The event does not leave the state from inside this call: the machine handles it once
        // the entering of all the state's actions is over.
        if (!_send.empty()) Machine().SendEvent(_send);
        if (_updates == 0) Finish();
    }
    void OnUpdate(float) override {
        g_log->push_back(_tag + ":update");
        // The count is raised before the comparison, so "updates": 2 finishes on the second
        // update. With -1 the two never meet, because the count is at least 1 here.
        if (++_count == _updates) Finish();
    }
    void OnExit() override { g_log->push_back(_tag + ":exit"); }

private:
    std::string _tag, _send;
    int _updates = -1, _count = 0;
};

class StateMachineTest : public test_support::HostFixture {
protected:
    StateMachineTest() {
        // The log member already exists when the constructor body runs, so its address is valid
        // here.
        g_log = &log;
        registry.Register<Probe>("Probe");
    }
    ~StateMachineTest() override { g_log = nullptr; }

    StateMachine Make(const char* text) {
        return StateMachine(StateMachineDocument::ParseText(text, "test"), registry);
    }

    std::vector<std::string> log;
    ActionRegistry registry;
};

// OPEN has two targets, Open from the state itself and Closed from the global table, so the state
// reached shows which one won. The two probes in Open need 2 and 1 updates, which shows that
// FINISHED waits for the slower one.
constexpr const char* kDoor = R"({
  "start": "Closed",
  "states": [
    {"name": "Closed", "actions": [{"type": "Probe", "tag": "c"}], "transitions": {"OPEN": "Open"}},
    {"name": "Open", "actions": [{"type": "Probe", "tag": "o1", "updates": 2}, {"type": "Probe", "tag": "o2", "updates": 1}],
     "transitions": {"FINISHED": "Closed"}}],
  "globalTransitions": {"RESET": "Closed", "OPEN": "Closed"}})";

TEST_F(StateMachineTest, EventsFollowTransitionsAndFinishedFollowsTheLastAction) {
    StateMachine machine = Make(kDoor);
    machine.Start();
    machine.SendEvent("UNKNOWN");  // ignored
    machine.SendEvent("OPEN");     // own transition wins over the global one
    EXPECT_EQ(machine.CurrentStateName(), "Open");
    machine.Update(0.1f);
    EXPECT_EQ(machine.CurrentStateName(), "Open");
    machine.Update(0.1f);  // o1 finishes now; o2 already did
    EXPECT_EQ(machine.CurrentStateName(), "Closed");
    machine.Update(0.1f);  // Probe without a count never finishes
    // The second update logs o1 but not o2, because a finished action gets no more updates. Both
    // are still exited, in the order they are listed.
    EXPECT_EQ(log, (std::vector<std::string>{"c:enter", "c:exit", "o1:enter", "o2:enter", "o1:update", "o2:update",
                                             "o1:update", "o1:exit", "o2:exit", "c:enter", "c:update"}));
    // Events that match no transition are recorded too, while the machine's own FINISHED is not,
    // although it caused a transition.
    EXPECT_EQ(machine.ReceivedEvents(), (std::vector<std::string>{"UNKNOWN", "OPEN"}));
}

TEST_F(StateMachineTest, EventsSentFromAHookAreHandledAfterIt) {
    // With no "start" key the machine begins in the first state listed, which is why GO works
    // right after Start.
    StateMachine machine = Make(R"({"states": [
      {"name": "A", "transitions": {"GO": "B"}},
      {"name": "B", "actions": [{"type": "Probe", "tag": "b1", "send": "NEXT"}, {"type": "Probe", "tag": "b2"}],
       "transitions": {"NEXT": "C"}},
      {"name": "C", "actions": [{"type": "Probe", "tag": "c"}]}]})");
    machine.Start();
    machine.SendEvent("GO");
    EXPECT_EQ(machine.CurrentStateName(), "C");
    EXPECT_EQ(log, (std::vector<std::string>{"b1:enter", "b2:enter", "b1:exit", "b2:exit", "c:enter"}));
}

TEST_F(StateMachineTest, BuiltInWaitAndSendEvent) {
    StateMachine machine = Make(R"({"states": [
      {"name": "A", "actions": [{"type": "Wait", "seconds": 0.5}], "transitions": {"FINISHED": "B"}},
      {"name": "B", "actions": [{"type": "SendEvent", "event": "X"}], "transitions": {"X": "C"}},
      {"name": "C"}]})");
    machine.Start();
    machine.Update(0.3f);
    EXPECT_EQ(machine.CurrentStateName(), "A");
    // The two updates add up to 0.6, past the 0.5 wait. FINISHED, the entry into B and its event X
    // are then all handled within this one call, so B is never seen from outside.
    machine.Update(0.3f);
    EXPECT_EQ(machine.CurrentStateName(), "C");
}

TEST_F(StateMachineTest, BadDocumentsNameThePlace) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"not json", "bad JSON"},
        {R"({"states": []})", "non-empty"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "duplicate state \"A\""},
        {R"({"states": [{"name": "A", "transitions": {"GO": "B"}}]})", "unknown target state \"B\""},
        {R"({"start": "Z", "states": [{"name": "A"}]})", "unknown start state"},
        {R"({"states": [{"name": "A", "actions": [{"tag": 1}]}]})", "\"type\""},
    };
    for (const auto& [text, expected] : cases) {
        try {
            StateMachineDocument::ParseText(text, "doc");
            // Reached only when the parser accepts the text; the failure then prints the text that
            // got through.
            ADD_FAILURE() << text;
        } catch (const FsmError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("\"doc\""), std::string::npos) << error.what();
        }
    }
    // ParseText is not given the registry, so an unregistered action type is tested through Make,
    // which brings the two together.
    EXPECT_THROW(Make(R"({"states": [{"name": "A", "actions": [{"type": "Nope"}]}]})"), FsmError);
}

TEST_F(StateMachineTest, ComponentStartsOnFirstEventAndUpdatesWithFrames) {
    auto& object = platform::engine::SceneObject::Create("Tree");
    auto& fsm = object.AddComponent<StateMachineComponent>();
    fsm.SetActionRegistry(&registry);
    fsm.ReadFields(nlohmann::json::parse(R"({"type": "StateMachine", "machine": {"states": [
      {"name": "Idle", "transitions": {"ON_INTERACTION_FINISHED": "Busy"}},
      {"name": "Busy", "actions": [{"type": "Wait", "seconds": 0.05}], "transitions": {"FINISHED": "Idle"}}]}})"));
    fsm.SendEvent("ON_INTERACTION_FINISHED");  // before the component's Start
    ASSERT_NE(fsm.Machine(), nullptr);
    EXPECT_EQ(fsm.Machine()->CurrentStateName(), "Busy");
    // The five frames together have to cover the 0.05 second wait for FINISHED to lead back to
    // Idle.
    Step(5);
    EXPECT_EQ(fsm.Machine()->CurrentStateName(), "Idle");
}

}  // namespace
