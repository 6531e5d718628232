/*
 * Turns JSON into a checked StateMachineDocument or throws FsmError naming the document and the
 * place. ParseText deals with syntax and hands over to Parse, which reads states, global
 * transitions, variables and the start state, gathering the state names in a set on the way.
 * Transition targets are checked last, since a state may point to one further down the array.
 * StateMachine depends on these checks, because its own lookup of a state name does not report a
 * miss.
 */
#include "platform/fsm/StateMachineDocument.h"

#include "platform/fsm/FsmError.h"
#include "platform/fsm/FsmVariable.h"

#include <set>
#include <stdexcept>

namespace platform::fsm {
namespace {

// An empty where leaves the place out: State machine "door": reason, as against State machine
// "door", state 2: reason.
[[noreturn]] void Fail(std::string_view document, const std::string& where, const std::string& reason) {
    throw FsmError("State machine \"" + std::string(document) + "\"" + (where.empty() ? "" : ", " + where) + ": " +
                   reason);
}

// Checks only the shape, since the state names are not all known yet. The transparent std::less<>
// lets the machine look up an event by string_view without building a string.
std::map<std::string, std::string, std::less<>> ReadTransitions(const nlohmann::json& json, std::string_view document,
                                                                 const std::string& where) {
    std::map<std::string, std::string, std::less<>> result;
    if (!json.is_object()) Fail(document, where, "transitions must be an object of event to state");
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!it.value().is_string()) Fail(document, where + " event \"" + it.key() + "\"", "target must be a text");
        result[it.key()] = it.value().get<std::string>();
    }
    return result;
}

}  // namespace

// The pointer leads into States and holds only as long as that vector is not changed.
const StateDefinition* StateMachineDocument::FindState(std::string_view name) const {
    for (const auto& state : States) {
        if (state.Name == name) return &state;
    }
    return nullptr;
}

StateMachineDocument StateMachineDocument::Parse(const nlohmann::json& json, std::string_view documentName) {
    StateMachineDocument document;
    document.Name = std::string(documentName);
    if (!json.is_object()) Fail(documentName, {}, "a document is an object");
    auto states = json.find("states");
    // At least one state is required: the default start state is the first one, and the machine's
    // current index begins at 0.
    if (states == json.end() || !states->is_array() || states->empty()) {
        Fail(documentName, {}, "\"states\" must be a non-empty array");
    }
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < states->size(); ++i) {
        const auto& entry = (*states)[i];
        // Places count from 0, so the second entry is reported as "state 1". The index is used
        // because the name may be the very thing that is wrong.
        const std::string where = "state " + std::to_string(i);
        if (!entry.is_object()) Fail(documentName, where, "a state is an object");
        auto name = entry.find("name");
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            Fail(documentName, where, "\"name\" must be a non-empty text");
        }
        StateDefinition state;
        state.Name = name->get<std::string>();
        // Transitions refer to states by name and lookups return the first match, so a second
        // state of the same name could never be entered.
        if (!names.insert(state.Name).second) Fail(documentName, where, "duplicate state \"" + state.Name + "\"");
        if (auto actions = entry.find("actions"); actions != entry.end()) {
            if (!actions->is_array()) Fail(documentName, where, "\"actions\" must be an array");
            for (const auto& action : *actions) {
                // The order matters: contains must come before the constant [] access, which
                // requires the key to exist. The check also lets StateMachine read the type as a
                // string directly; whether the registry knows that type shows only when the
                // machine is built.
                if (!action.is_object() || !action.contains("type") || !action["type"].is_string()) {
                    Fail(documentName, where, "each action needs a \"type\" text");
                }
                state.Actions.push_back(action);
            }
        }
        if (auto transitions = entry.find("transitions"); transitions != entry.end()) {
            state.Transitions = ReadTransitions(*transitions, documentName, where);
        }
        document.States.push_back(std::move(state));
    }
    if (auto global = json.find("globalTransitions"); global != json.end()) {
        document.GlobalTransitions = ReadTransitions(*global, documentName, "global transitions");
    }
    if (auto variables = json.find("variables"); variables != json.end()) {
        if (!variables->is_object()) Fail(documentName, {}, "\"variables\" must be an object of name to variable");
        // nlohmann::json keeps object keys sorted, so variables come out by name rather than as
        // written: "speed" before "armor" in the text still gives armor first.
        for (auto it = variables->begin(); it != variables->end(); ++it) {
            const std::string where = "variable \"" + it.key() + "\"";
            const auto& entry = it.value();
            // An entry that is no object gets the end iterator too, so the one comparison below
            // covers both that and a missing type. Past the check, parsed is set.
            auto type = entry.is_object() ? entry.find("type") : entry.end();
            FsmVariableType parsed;
            if (type == entry.end() || !type->is_string() || !ParseFsmVariableType(type->get<std::string>(), parsed)) {
                Fail(documentName, where,
                     "needs a \"type\": object, string, int, float, bool, enum, array or event");
            }
            // A missing "value" becomes null, which Read takes as none.
            VariableDefinition variable{it.key(), type->get<std::string>(), entry.value("value", nlohmann::json())};
            try {
                // Reads into a temporary just to report a bad value at parse time; the machine
                // reads it again when built. No enum names are passed, so an enum variable must be
                // given as an integer.
                FsmVariable(parsed).Read(variable.Value);
            } catch (const std::invalid_argument& error) {
                Fail(documentName, where, error.what());
            }
            document.Variables.push_back(std::move(variable));
        }
    }
    if (auto start = json.find("start"); start != json.end()) {
        if (!start->is_string()) Fail(documentName, {}, "\"start\" must be a text");
        document.Start = start->get<std::string>();
        if (!names.contains(document.Start)) Fail(documentName, {}, "unknown start state \"" + document.Start + "\"");
    } else {
        // Without "start" the first state of the array is used; the check above guarantees there
        // is one.
        document.Start = document.States.front().Name;
    }
    auto checkTargets = [&](const auto& transitions, const std::string& where) {
        for (const auto& [event, target] : transitions) {
            if (!names.contains(target)) {
                Fail(documentName, where + " event \"" + event + "\"", "unknown target state \"" + target + "\"");
            }
        }
    };
    // By now names holds all states, so a target may come earlier, later or be the state itself.
    for (const auto& state : document.States) checkTargets(state.Transitions, "state \"" + state.Name + "\"");
    checkTargets(document.GlobalTransitions, "global transitions");
    return document;
}

// Only the syntax step is wrapped here, and empty text counts as bad JSON. Errors from Parse
// already carry their place and pass through unchanged.
StateMachineDocument StateMachineDocument::ParseText(std::string_view text, std::string_view documentName) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        Fail(documentName, {}, std::string("bad JSON: ") + error.what());
    }
    return Parse(json, documentName);
}

}  // namespace platform::fsm
