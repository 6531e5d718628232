#pragma once
// A state machine as designers write it (JSON):
//   {"start": "Idle",
//    "states": [{"name": "Idle", "actions": [{"type": "Wait", "seconds": 1}],
//                "transitions": {"FINISHED": "Done", "STATE_CHANGED": "Idle"}},
//               {"name": "Done"}],
//    "globalTransitions": {"RESET": "Idle"}}
// "start" defaults to the first state. A state's own transitions win over the
// global ones. Parsing checks names (unique, every target exists) and throws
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

struct StateMachineDocument {
    std::string Name;
    std::string Start;
    std::vector<StateDefinition> States;
    std::map<std::string, std::string, std::less<>> GlobalTransitions;

    const StateDefinition* FindState(std::string_view name) const;

    static StateMachineDocument Parse(const nlohmann::json& json, std::string_view documentName);
    static StateMachineDocument ParseText(std::string_view text, std::string_view documentName);
};

}  // namespace platform::fsm
