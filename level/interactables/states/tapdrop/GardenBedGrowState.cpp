/*
 * Ties the bed's Interactable flag to the truck counter. CheckTruckState does the work, run by
 * Enter and by each CheckFreeTruckSignal, and _isBlockedByTruck remembers whether the flag was
 * cleared here.
 */
#include "level/interactables/states/tapdrop/GardenBedGrowState.h"

#include "level/interactables/components/counters/TruckCounterComponent.h"
#include "level/interactables/states/tapdrop/GardenBedTruck.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/signals/SignalBus.h"

namespace level {

void GardenBedGrowState::Init() {
    _truckCounter = FindTruckCounter(*this, "GardenBedGrowState");
    Subscribe();
}

void GardenBedGrowState::Subscribe() {
    // Tried from Init and again from Enter: the flag prevents a double subscription, and a signal
    // not yet declared at Init gets a second chance.
    if (_isSubscribed || _signalBus == nullptr || !_signalBus->IsDeclared<CheckFreeTruckSignal>()) return;
    _isSubscribed = true;
    _checkFreeTruck = _signalBus->Subscribe<CheckFreeTruckSignal>([this](const CheckFreeTruckSignal&) { CheckTruckState(); });
}

void GardenBedGrowState::Enter() {
    Subscribe();
    CheckTruckState();
}

void GardenBedGrowState::CheckTruckState() {
    const bool available = _truckCounter != nullptr && _truckCounter->IsTruckAvailable();
    if (!available) {
        // Noted only if the bed was tappable, so one switched off for another reason stays off
        // when a truck frees up.
        if (Interactable) _isBlockedByTruck = true;
        Interactable = false;
    } else if (_isBlockedByTruck) {
        // Without this a bed that started before the trucks announced themselves stays dead.
        _isBlockedByTruck = false;
        Interactable = true;
    }
}

void GardenBedGrowState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    _stateController->SetState(1);
}

void GardenBedGrowState::Exit() {
    _checkFreeTruck.Reset();
    // Cleared with the token, otherwise Subscribe would return early on the next Enter.
    _isSubscribed = false;
}

void GardenBedGrowState::OnDestroy() {
    _checkFreeTruck.Reset();
    BaseState::OnDestroy();
}

}  // namespace level
