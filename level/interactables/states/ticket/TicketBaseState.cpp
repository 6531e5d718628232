/*
 * Ends a ticket state's work with the base finish first and the controller's advance second, and
 * gives workers a drop record with AdditionalResources off.
 */
#include "level/interactables/states/ticket/TicketBaseState.h"

#include "level/workers/ai/DropResources.h"

namespace level {

void TicketBaseState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    _stateController->NextState();
}

std::shared_ptr<level::DropResources> TicketBaseState::GetDropResources() {
    auto record = std::make_shared<level::DropResources>();
    record->AdditionalResources = false;
    return record;
}

}  // namespace level
