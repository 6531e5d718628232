#include "level/interactables/states/ticket/RestoreableTicketState.h"

#include "platform/json/Json.h"

namespace level {

void RestoreableTicketState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    constexpr std::string_view where = "RestoreableTicketState";
    MinSpeed = platform::json::Optional<float>(fields, "MinSpeed", MinSpeed, where);
    MaxSpeed = platform::json::Optional<float>(fields, "MaxSpeed", MaxSpeed, where);
}

}  // namespace level
