#include "level/interactables/states/accumulation/AccumulatorState.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/forward/ActorStateController.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/signals/SignalBus.h"

namespace level {

void AccumulatorState::Init() {
    BaseState::Init();
    _executor.Load(BalanceSettings != nullptr ? BalanceSettings->Cost : ResourceStacks{});
    if (_signalBus != nullptr) {
        _signalBus->TryFire(StateChangedSignal{});
        if (CurrentStateController != nullptr) _signalBus->TryFire(StateChangedGlobalSignal{CurrentStateController});
    }
}

void AccumulatorState::Accumulate(const ResourceStacks& delivered) {
    if (auto* actor = dynamic_cast<ActorStateController*>(CurrentStateController)) {
        actor->TryAnimate(delivered, _executor);
    }
    _executor.Accumulate(delivered);
    if (!_executor.IsNeedResources() && _signalBus != nullptr) {
        auto* own = dynamic_cast<IInteractableTarget*>(&*_stateController);
        if (own != nullptr) own->OnInteractionFinished(1);
    }
}

}  // namespace level
