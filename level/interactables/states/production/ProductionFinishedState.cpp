/*
 * Shows the whole Give leaving as an effect only: the multiplier is ignored, the base finish is
 * not called and no stock is changed here.
 */
#include "level/interactables/states/production/ProductionFinishedState.h"

#include "fx/effects/resources/FXFloatingResourcesManager.h"

namespace level::ProductionBuilding::States {

void ProductionFinishedState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    auto balance = GetBalanceSettings();
    if (balance == nullptr || _fxFloatingResourcesManager == nullptr) return;
    _fxFloatingResourcesManager->SpendResources(GetPosition(), CopyStacks(balance->Give));
}

}  // namespace level::ProductionBuilding::States
