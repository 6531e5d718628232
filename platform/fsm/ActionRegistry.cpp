/*
 * Turns type names into new actions through a map of factories, and implements the two actions
 * that the constructor enters into every registry. An action from Create has not read its fields
 * yet, so ReadFields has to run before the action is entered.
 */
#include "platform/fsm/ActionRegistry.h"

#include "platform/fsm/FsmError.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/WaitAction.h"

#include <nlohmann/json.hpp>

namespace platform::fsm {
namespace {

class SendEventAction final : public FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override {
        auto it = fields.find("event");
        if (it == fields.end() || !it->is_string()) throw FsmError("field \"event\" must be a text");
        _event = it->get<std::string>();
    }
    void OnEnter() override {
        // Sent before Finish, so the machine receives the event ahead of the report that this
        // action is done.
        Machine().SendEvent(_event);
        Finish();
    }

private:
    std::string _event;
};

}  // namespace

void WaitAction::ReadFields(const nlohmann::json& fields) {
    // A number or an object, the form of a variable reference, goes on to Read; other types, null
    // included, are rejected here. A missing field is allowed and leaves _seconds as it was.
    if (auto it = fields.find("seconds"); it != fields.end() && !it->is_number() && !it->is_object()) {
        throw FsmError("field \"seconds\" must be a number");
    }
    Read(_seconds, fields, "seconds");
    Read(_finishEvent, fields, "finishEvent");
}

void WaitAction::OnEnter() {
    // The duration is taken once per entry, and zero or less ends the wait at once, without
    // needing an update.
    _left = _seconds.Value();
    if (_left <= 0) End();
}

void WaitAction::OnUpdate(float deltaTime) {
    // Time beyond the end is dropped: 0.5 seconds at 0.2 per frame ends on the third update, after
    // 0.6.
    _left -= deltaTime;
    if (_left <= 0) End();
}

void WaitAction::End() {
    Send(_finishEvent);
    Finish();
}

ActionRegistry::ActionRegistry() {
    Register<WaitAction>("Wait");
    Register<SendEventAction>("SendEvent");
}

ActionRegistry& ActionRegistry::Global() {
    // Built on the first call, so registrations made during static initialisation of other sources
    // find it ready.
    static ActionRegistry registry;
    return registry;
}

void ActionRegistry::Register(std::string name, Factory factory) { _factories[std::move(name)] = std::move(factory); }

bool ActionRegistry::Contains(std::string_view name) const { return _factories.find(name) != _factories.end(); }

std::unique_ptr<FsmAction> ActionRegistry::Create(std::string_view name) const {
    auto it = _factories.find(name);
    if (it == _factories.end()) throw FsmError("Unknown state-machine action type \"" + std::string(name) + "\"");
    return it->second();
}

}  // namespace platform::fsm
