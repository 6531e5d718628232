#include "level/interactables/kinds/buttons/SteeringStateController.h"

#include "platform/json/Json.h"

namespace level {

void SteeringStateController::ReadFields(const nlohmann::json& fields) {
    StateController::ReadFields(fields);
    LastStateOnDownLayer =
        platform::json::Optional<bool>(fields, "LastStateOnDownLayer", LastStateOnDownLayer, "SteeringStateController");
}

}  // namespace level
