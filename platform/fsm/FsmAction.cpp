/*
 * Connects an action to its machine: finishing, sending events, finding sibling actions and
 * filling parameters from the document's fields. These calls go through _machine, and those here
 * check it for null, so an action without a machine does nothing or gives an empty result. Read
 * decides for each parameter between a literal value and a binding to one of the machine's
 * variables.
 */
#include "platform/fsm/FsmAction.h"

#include "platform/fsm/FsmError.h"
#include "platform/fsm/StateMachine.h"
#include "platform/log/Debug.h"

#include <nlohmann/json.hpp>

namespace platform::fsm {

void FsmAction::ReadFields(const nlohmann::json& fields) { (void)fields; }

void FsmAction::Finish() {
    if (_finished) return;
    // Set before the machine is told, so IsFinished is already true during that call and a
    // repeated Finish returns early instead of reporting twice.
    _finished = true;
    if (_machine != nullptr) _machine->OnActionFinished(*this);
}

engine::SceneObject* FsmAction::Owner() const { return _machine == nullptr ? nullptr : _machine->Owner(); }

std::span<FsmAction* const> FsmAction::StateActions() const {
    if (_machine == nullptr) return {};
    return _machine->ActionsOf(_stateIndex);
}

FsmAction* FsmAction::NextInState() const {
    auto actions = StateActions();
    return _indexInState + 1 < actions.size() ? actions[_indexInState + 1] : nullptr;
}

const std::string& FsmString::Value() const {
    // Value returns a reference, so the empty result needs storage that outlives the call.
    static const std::string empty;
    return Current() != nullptr ? Current()->GetText() : empty;
}

const std::string& FsmEvent::Name() const {
    static const std::string empty;
    return Current() != nullptr ? Current()->GetText() : empty;
}

void FsmAction::Read(FsmParameter& parameter, const nlohmann::json& fields, std::string_view key) const {
    auto it = fields.find(key);
    // An absent field is no error; the parameter keeps what it held before.
    if (it == fields.end()) return;
    const std::string field(key);
    const auto& value = *it;
    if (value.is_object()) {
        auto name = value.find("variable");
        // The object must hold "variable" as its single key, so a misspelt or additional key is
        // rejected rather than ignored.
        if (name == value.end() || !name->is_string() || value.size() != 1) {
            throw FsmError("field \"" + field + "\" must be a value or {\"variable\": \"<name>\"}");
        }
        FsmVariable* variable = _machine != nullptr ? _machine->FindVariable(name->get<std::string>()) : nullptr;
        if (variable == nullptr) {
            log::Debug::LogError("[fsm] field \"" + field + "\" names no variable \"" + name->get<std::string>() +
                                 "\"" + (_machine != nullptr ? " of " + _machine->Document().Name : std::string()));
            // An unknown variable is logged instead of thrown, so reading of the other fields goes
            // on; the parameter is marked unbound and any earlier binding is dropped.
            parameter._unbound = true;
            parameter._bound = nullptr;
            return;
        }
        // Types must match exactly, with no conversion between them.
        if (variable->Type() != parameter.Type()) {
            throw FsmError("field \"" + field + "\" is " + std::string(FsmVariableTypeName(parameter.Type())) +
                           ", variable \"" + variable->Name() + "\" is " +
                           std::string(FsmVariableTypeName(variable->Type())));
        }
        // The parameter keeps a pointer to the variable, not a copy of its value, so the variable
        // must outlive the binding.
        parameter._bound = variable;
        parameter._unbound = false;
        return;
    }
    try {
        // The search root has to be in place before the literal is read; it is null when there is
        // no machine or the machine has no owner.
        parameter._literal.SetSearchRoot(Owner());
        parameter._literal.Read(value, parameter._enumNames);
    } catch (const std::invalid_argument& error) {
        // Rethrown as FsmError so that the message names the field at fault.
        throw FsmError("field \"" + field + "\": " + error.what());
    }
}

bool FsmAction::Send(const FsmEvent& event) {
    if (_machine == nullptr || event.IsNone() || event.Name().empty()) return false;
    _machine->SendEvent(event.Name());
    return true;
}

}  // namespace platform::fsm
