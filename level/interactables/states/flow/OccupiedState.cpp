#include "level/interactables/states/flow/OccupiedState.h"

#include "platform/json/Json.h"

namespace level {

void OccupiedState::Tick() {
    BaseState::Tick();
    if (WaitForOccupied && _isOccupied) _stateController->NextState();
}

void OccupiedState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    WaitForOccupied = platform::json::Optional<bool>(fields, "WaitForOccupied", WaitForOccupied, "OccupiedState");
}

}  // namespace level
