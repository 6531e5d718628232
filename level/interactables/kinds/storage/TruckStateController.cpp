#include "level/interactables/kinds/storage/TruckStateController.h"

#include "platform/json/Json.h"
#include "platform/signals/SignalBus.h"

namespace level {

void TruckStateController::ReadFields(const nlohmann::json& fields) {
    ForwardStateController::ReadFields(fields);
    truckType = static_cast<ETruckType>(
        platform::json::Optional<int>(fields, "truckType", static_cast<int>(truckType), "TruckStateController"));
}

void TruckStateController::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    if (!IsLastState()) {
        ForwardStateController::OnInteractionFinished(1);
    } else {
        _signalBus->Fire(TruckStateChangedSignal{truckType, true});
    }
}

}  // namespace level
