#include "level/interactables/states/tap/TapableSwitchState.h"

#include "platform/json/Json.h"

namespace level {

void TapableSwitchState::ReadFields(const nlohmann::json& fields) {
    TapableState::ReadFields(fields);
    NextState = platform::json::Optional<int>(fields, "NextState", NextState, "TapableSwitchState");
}

}  // namespace level
