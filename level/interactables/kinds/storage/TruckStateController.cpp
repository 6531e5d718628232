/*
 * Steps through the forward states on finished interactions and, at the last one, fires a signal
 * carrying truckType in place of the base handling.
 */
#include "level/interactables/kinds/storage/TruckStateController.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {

void TruckStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ForwardStateController::DescribeFields(fields);
    fields.Field("truckType", truckType);
}

void TruckStateController::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    if (!IsLastState()) {
        // The caller's multiplier is dropped, so a multiplied interaction is passed on as a single
        // one.
        ForwardStateController::OnInteractionFinished(1);
    } else {
        _signalBus->Fire(TruckStateChangedSignal{truckType, true});
    }
}

}  // namespace level
