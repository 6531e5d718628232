#include "level/interactables/states/production/PostProductionState.h"

#include "fx/AudioManager.h"
#include "level/interactables/kinds/production/ProductionSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/signals/SignalBus.h"

namespace level {

void PostProductionState::Enter() {
    BaseState::Enter();
    if (_audioManager != nullptr) _audioManager->Play(AudioSettings.Finish);
    _isWaiting = true;
}

void PostProductionState::Tick() {
    if (!_isWaiting) return;
    auto* state = _animator != nullptr ? _animator->animationState() : nullptr;
    auto* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    if (entry != nullptr && !entry->IsComplete()) return;
    _isWaiting = false;
    _signalBus->Fire(ProductionBuilding_PostProductionFinishedSignal{GetGameObject()});
}

}  // namespace level
