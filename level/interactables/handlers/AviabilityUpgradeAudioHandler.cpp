/*
 * Reads the four availability flags afresh on each signal and remembers no result, so every signal
 * that finds all four true starts the clip again, as long as the building has a state left to
 * reach.
 */
#include "level/interactables/handlers/AviabilityUpgradeAudioHandler.h"

#include "fx/audio/AudioManager.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/interactables/states/base/BaseState.h"

namespace level {

void AviabilityUpgradeAudioHandler::Initialize() {
    _subscriptions.Add<AviabilityChangedSignal>(_signalBus, [this] { OnAviabilityChanged(); });
}

void AviabilityUpgradeAudioHandler::OnAviabilityChanged() {
    const AviabilityHandler& h = _aviabilityHandler;
    if (!h.IsResourcesAvailable() || !h.IsPathAvailable() || !h.IsFrozenAvailable() || !h.IsLightAvailable()) return;
    StateController& controller = *_stateController;
    if (controller.IsLastState() || _audioManager == nullptr) return;
    // The clip is read from BaseState, so a current state that is null or of another kind stays
    // silent.
    auto* state = dynamic_cast<BaseState*>(controller.GetCurrentState());
    if (state == nullptr) return;
    _audioManager->Play(state->AudioSettings.Special1, fx::AudioManager::EPlayMode::Single, -1, false,
                        fx::AudioManager::EMixer::Sound, true);
}

}  // namespace level
