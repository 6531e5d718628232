#pragma once
// A state machine as designers write it (JSON):
//   {"start": "Idle",
//    "states": [{"name": "Idle", "actions": [{"type": "Wait", "seconds": 1}],
//                "transitions": {"FINISHED": "Done", "STATE_CHANGED": "Idle"}},
//               {"name": "Done"}],
//    "globalTransitions": {"RESET": "Idle"},
//    "variables": {"speaker": {"type": "object", "value": "Map/Worker0"},
//                  "count": {"type": "int"}}}
// "start" defaults to the first state. A state's own transitions win over the
// global ones. A variable has a type (FsmVariableType's names) and may have
// a designer value (none without). Parsing checks names (unique, every target exists) and throws
// FsmError naming the document and the place.

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::fsm {

struct StateDefinition {
    std::string Name;
    std::vector<nlohmann::json> Actions;  // each with its "type"
    std::map<std::string, std::string, std::less<>> Transitions;  // event -> state
};

struct VariableDefinition {
    std::string Name;
    std::string Type;     // a name of FsmVariableType
    nlohmann::json Value;  // null: none
};

struct StateMachineDocument {
    std::string Name;
    std::string Start;
    std::vector<StateDefinition> States;
    std::map<std::string, std::string, std::less<>> GlobalTransitions;
    std::vector<VariableDefinition> Variables;  // by name

    const StateDefinition* FindState(std::string_view name) const;

    static StateMachineDocument Parse(const nlohmann::json& json, std::string_view documentName);
    static StateMachineDocument ParseText(std::string_view text, std::string_view documentName);
};

}  // namespace platform::fsm
