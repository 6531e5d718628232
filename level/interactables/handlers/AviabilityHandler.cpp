#include "level/interactables/handlers/AviabilityHandler.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "platform/signals/SignalBus.h"

namespace level {

void AviabilityHandler::SetPathAvailable(bool flag) {
    _pathAvailable = flag;
    UpdateAviability();
}
void AviabilityHandler::SetResourcesAvailable(bool flag) {
    _resourcesAvailable = flag;
    UpdateAviability();
}
void AviabilityHandler::SetLightAvailable(bool flag) {
    _lightAvailable = flag;
    UpdateAviability();
}
void AviabilityHandler::SetFrozenAvailable(bool flag) {
    _frozenAvailable = flag;
    UpdateAviability();
}

void AviabilityHandler::UpdateAviability() {
    const bool available = IsAvailable();
    if (available == _lastAvailable) return;
    _lastAvailable = available;
    _signalBus.TryFire(AviabilityChangedSignal{available});
}

}  // namespace level
