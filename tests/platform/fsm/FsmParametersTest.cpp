/*
 * Builds state machines from JSON text and checks how action parameters get their values, whether
 * from a literal, a default or a bound variable, and how finishes and events move the machine
 * between states. Params holds one parameter of each kind, and External finishes only when a test
 * tells it to. Actions are created inside the machine, so both classes publish themselves through
 * static members when their fields are read. The fixture resets those statics and records the log
 * for each test.
 */
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/fsm/FsmError.h"
#include "platform/fsm/StateMachine.h"
#include "platform/log/Debug.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::fsm;
using platform::engine::SceneObject;

// The order must match the names given to the FsmEnum below: "Right" is the second name and so
// yields Side::Right.
enum class Side { Left, Right };

// Holds one parameter of every type, read from the same field names.
class Params : public FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override {
        Read(object, fields, "Object");
        Read(text, fields, "Text");
        Read(integer, fields, "Int");
        Read(number, fields, "Float");
        Read(flag, fields, "Bool");
        Read(side, fields, "Side");
        Read(array, fields, "Array");
        Read(event, fields, "Event");
        // The machine creates the action itself, so this is how a test gets hold of it. It points
        // at the action read last and owns nothing.
        last = this;
    }
    void OnEnter() override {
        // Send reports whether there was an event to send, so sent stays false for a none event.
        if (Send(event)) sent = true;
    }

    FsmObject object;
    FsmString text;
    // The defaults 7 and true differ from what a none parameter yields, such as false for a bool,
    // so a test can tell an absent field from a none one.
    FsmInt integer{7};
    FsmFloat number;
    FsmBool flag{true};
    FsmEnum<Side> side{{"Left", "Right"}};
    FsmArray array;
    FsmEvent event;
    bool sent = false;
    static inline Params* last = nullptr;
};

// Finishes only when told from outside (as a window's callback would).
class External : public FsmAction {
public:
    // Actions are added in document order, and the list runs on across machines in a test. If the
    // first machine has three of them, the second one's begin at index 3.
    void ReadFields(const nlohmann::json&) override { all.push_back(this); }
    void OnEnter() override { ++enters; }
    void Done() { Finish(); }
    int enters = 0;
    static inline std::vector<External*> all;
};

class FsmParametersTest : public test_support::HostFixture {
protected:
    FsmParametersTest() {
        registry.Register<Params>("Params");
        registry.Register<External>("External");
        // The statics outlive each test, and pointers from an earlier one would shift the indexes
        // and refer to actions that are gone.
        External::all.clear();
        Params::last = nullptr;
    }

    std::unique_ptr<StateMachine> Make(const std::string& text, SceneObject* owner = nullptr) {
        // Building the machine also reads the actions' fields, so Params::last is set before Start
        // is called. Bad text throws from here.
        return std::make_unique<StateMachine>(StateMachineDocument::ParseText(text, "test"), registry, owner);
    }

    ActionRegistry registry;
    std::shared_ptr<test_support::LogRecorder> logs = std::make_shared<test_support::LogRecorder>();
    // Declared after logs because members are initialised in that order and this one takes the
    // recorder.
    platform::log::ScopedLogHandler scope{logs};
};

TEST_F(FsmParametersTest, LiteralsDefaultsAndNone) {
    auto& map = SceneObject::Create("Map");
    auto& tree = SceneObject::Create("Tree");
    tree.transform().SetParent(&map.transform());
    auto machine = Make(R"({"states": [{"name": "A", "actions": [{"type": "Params",
        "Object": "Map/Tree", "Text": "hi", "Float": 2.5, "Side": "Right", "Array": ["Map", "Nowhere", "Map/Tree"]}]}]})");
    Params& p = *Params::last;
    EXPECT_EQ(p.object.Value(), &tree);
    EXPECT_EQ(p.text.Value(), "hi");
    EXPECT_EQ(p.integer.Value(), 7);  // absent: the default
    EXPECT_FALSE(p.integer.IsNone());
    EXPECT_FLOAT_EQ(p.number.Value(), 2.5f);
    EXPECT_TRUE(p.flag.Value());
    EXPECT_EQ(p.side.Value(), Side::Right);
    // The path "Nowhere" matches no object and is left out, while the others keep their order.
    EXPECT_EQ(p.array.Value(), (std::vector<SceneObject*>{&map, &tree}));
    EXPECT_TRUE(p.event.IsNone());
    machine->Start();
    EXPECT_FALSE(p.sent);  // a none event sends nothing
    ASSERT_EQ(logs->entries.size(), 1u);  // the array's path that names nothing
    EXPECT_NE(logs->entries[0].message.find("\"Nowhere\""), std::string::npos);

    // The parameter holds on to the object found earlier and notices that it is gone.
    platform::engine::Object::DestroyImmediate(&tree);
    EXPECT_TRUE(p.object.IsNone());  // gone, not another object of that path
    EXPECT_EQ(p.object.Value(), nullptr);
}

TEST_F(FsmParametersTest, ParametersBoundToVariablesReadTheirCurrentValue) {
    auto& speaker = SceneObject::Create("Worker0");
    auto machine = Make(R"({"variables": {"who": {"type": "object", "value": "Worker0"}, "line": {"type": "string"},
                                          "n": {"type": "int", "value": 3}, "go": {"type": "event", "value": "GO"}},
      "states": [{"name": "A", "actions": [{"type": "Params", "Object": {"variable": "who"},
                  "Text": {"variable": "line"}, "Int": {"variable": "n"}, "Event": {"variable": "go"},
                  "Bool": {"variable": "missing"}}], "transitions": {"GO": "B"}},
                 {"name": "B"}]})", &speaker);
    Params& p = *Params::last;
    EXPECT_EQ(p.object.Value(), &speaker);
    EXPECT_TRUE(p.text.IsNone());  // the variable has no value yet
    EXPECT_EQ(p.text.Value(), "");
    EXPECT_EQ(p.integer.Value(), 3);
    EXPECT_TRUE(p.flag.IsNone());  // names no variable: logged, none (not its default)
    EXPECT_FALSE(p.flag.Value());
    ASSERT_EQ(logs->entries.size(), 1u);
    EXPECT_NE(logs->entries[0].message.find("\"missing\""), std::string::npos);

    // The variables change after the fields were read. A bound parameter looks its variable up at
    // each read, so the new values appear without reading the document again.
    machine->FindVariable("line")->SetText("hello");
    machine->FindVariable("n")->SetInt(9);
    EXPECT_EQ(p.text.Value(), "hello");
    EXPECT_EQ(p.integer.Value(), 9);
    machine->Start();  // the bound event is sent on enter
    EXPECT_TRUE(p.sent);
    // Entering A sends "GO", whose transition leads to B, and the machine is already there when
    // Start returns.
    EXPECT_EQ(machine->CurrentStateName(), "B");
}

TEST_F(FsmParametersTest, BadVariablesAndFieldsAreDocumentErrors) {
    // Each pair is a document and a piece of the message it must cause. In the third one a text
    // parameter is bound to an int variable, which is refused while building and not converted.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"variables": {"v": {"type": "colour"}}, "states": [{"name": "A"}]})", "needs a \"type\""},
        {R"({"variables": {"v": {"type": "int", "value": 1.5}}, "states": [{"name": "A"}]})", "whole number"},
        {R"({"variables": {"v": {"type": "int"}}, "states": [{"name": "A", "actions": [{"type": "Params",
            "Text": {"variable": "v"}}]}]})", "variable \"v\" is int"},
        {R"({"states": [{"name": "A", "actions": [{"type": "Params", "Bool": "yes"}]}]})", "true or false"},
        {R"({"states": [{"name": "A", "actions": [{"type": "Params", "Side": "Up"}]}]})", "\"Up\""},
        {R"({"states": [{"name": "A", "actions": [{"type": "Params", "Int": {"var": "x"}}]}]})", "{\"variable\""},
    };
    for (const auto& [text, expected] : cases) {
        try {
            Make(text);
            ADD_FAILURE() << text;
        } catch (const FsmError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(FsmParametersTest, AnActionSeesItsStateActions) {
    auto machine = Make(R"({"states": [{"name": "A", "actions": [{"type": "External"}, {"type": "External"}]},
                                       {"name": "B", "actions": [{"type": "External"}]}]})");
    ASSERT_EQ(External::all.size(), 3u);
    EXPECT_EQ(External::all[0]->StateActions().size(), 2u);
    EXPECT_EQ(External::all[0]->NextInState(), External::all[1]);
    EXPECT_EQ(External::all[1]->NextInState(), nullptr);
    EXPECT_EQ(External::all[1]->IndexInState(), 1u);
    EXPECT_EQ(External::all[2]->StateActions().size(), 1u);
    // ActionsOf takes the index of the state in the document, so 1 is B.
    EXPECT_EQ(machine->ActionsOf(1)[0], External::all[2]);
}

// A window's callback finishes the action while the window is still inside
// its own hide: the machine moves on at its next update, not inside the call.
TEST_F(FsmParametersTest, AFinishFromOutsideIsTakenAtTheNextUpdate) {
    auto machine = Make(R"({"states": [
        {"name": "Bubble", "actions": [{"type": "External"}], "transitions": {"FINISHED": "Next", "SKIP": "Other"}},
        {"name": "Next", "actions": [{"type": "External"}]},
        {"name": "Other", "actions": [{"type": "External"}], "transitions": {"BACK": "Bubble"}}]})");
    machine->Start();
    External::all[0]->Done();
    EXPECT_EQ(machine->CurrentStateName(), "Bubble");
    machine->Update(0.01f);
    // The finish was stored by Done, and the update turned it into the FINISHED transition to
    // Next, whose own action was then entered once.
    EXPECT_EQ(machine->CurrentStateName(), "Next");
    EXPECT_EQ(External::all[1]->enters, 1);

    // A finish that was waiting does not move a state entered since.
    auto second = Make(R"({"states": [
        {"name": "Bubble", "actions": [{"type": "External"}], "transitions": {"FINISHED": "Next", "SKIP": "Other"}},
        {"name": "Next"}, {"name": "Other", "actions": [{"type": "External"}], "transitions": {"BACK": "Bubble"}}]})");
    second->Start();
    // Index 3 is the Bubble action of the second machine, as the first one added indexes 0 to 2.
    External::all[3]->Done();
    // Unlike a finish from outside, SendEvent leaves the state at once, so the waiting finish now
    // belongs to a state that is no longer current.
    second->SendEvent("SKIP");
    second->Update(0.01f);
    second->Update(0.01f);
    EXPECT_EQ(second->CurrentStateName(), "Other");
    // Nor does a late finish of an action of a state left before.
    second->SendEvent("BACK");
    second->SendEvent("SKIP");
    External::all[3]->Done();
    second->Update(0.01f);
    EXPECT_EQ(second->CurrentStateName(), "Other");
}

TEST_F(FsmParametersTest, WaitSendsItsFinishEvent) {
    // The fixture does not register "Wait", so the registry brings it along. Both events have a
    // transition, so the state reached shows which one was sent.
    auto machine = Make(R"({"states": [
        {"name": "A", "actions": [{"type": "Wait", "seconds": 0.2, "finishEvent": "TIMEOUT"}],
         "transitions": {"TIMEOUT": "B", "FINISHED": "C"}}, {"name": "B"}, {"name": "C"}]})");
    machine->Start();
    machine->Update(0.1f);
    EXPECT_EQ(machine->CurrentStateName(), "A");
    // The waiting time adds up across updates: 0.1 is short of 0.2 seconds, and 0.25 is past it.
    // The machine goes to B because the named event is sent in place of FINISHED.
    machine->Update(0.15f);
    EXPECT_EQ(machine->CurrentStateName(), "B");
}

}  // namespace
