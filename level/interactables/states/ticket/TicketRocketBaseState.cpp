/*
 * Completes a ticket interaction by running the base finish, then paying the provided resources
 * into the stock and showing the same stacks as floating and dropped effects at the object's
 * position.
 */
#include "level/interactables/states/ticket/TicketRocketBaseState.h"

#include "fx/effects/resources/FXDropResourcesManager.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/ai/DropResources.h"

namespace level {

void TicketRocketBaseState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    ResourceStacks payout = GetProvidedResources();
    // Where workers do not carry yields home the base finish has already
    // dropped everything but the meta resources; the Give is paid once.
    if (!_isReturnHome) {
        // With one meta stack and one plain stack in the payout, only the meta stack survives this
        // filter; when _isReturnHome is set, both are paid below.
        std::erase_if(payout, [](const ResourceStack& stack) {
            return !ResourceDescription::IsMetaResource(stack.ResourceType);
        });
    }
    // The filter may leave nothing, and then neither the stock nor the effects are touched.
    if (payout.empty()) return;
    if (_resourceManager != nullptr) _resourceManager->Push(payout);
    const platform::engine::Vector3 at = GetPosition();
    if (_fxFloatingResourcesManager != nullptr) _fxFloatingResourcesManager->DropResources(at, payout, false);
    if (_fxDropResourcesManager != nullptr) _fxDropResourcesManager->DropResources(at, payout, false, false);
}

std::shared_ptr<level::DropResources> TicketRocketBaseState::GetDropResources() {
    auto record = std::make_shared<level::DropResources>();
    record->AdditionalResources = false;
    return record;
}

}  // namespace level
