/*
 * Applies a game state to a group of lamps and to one sound. Construct and the state signal both
 * go through SetLampsState, which checks two separate lists, so a state can light the lamps
 * without sound, as Victory does. The _audio handle is the memory between calls: while it is held,
 * a further sound state starts nothing.
 */
#include "level/interactables/components/lamps/LampController.h"

#include "app/flow/IGameStateSource.h"
#include "fx/audio/AudioManager.h"
#include "level/interactables/components/lamps/Lamp.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

void LampController::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("AudioClip", AudioClip);
}

void LampController::Construct(platform::signals::SignalBus& signalBus, app::IGameStateSource& gameManager,
                               fx::AudioManager* audioManager) {
    _signalBus = &signalBus;
    _gameManager = &gameManager;
    _audioManager = audioManager;
    // Collected before the loop below, since Construct deactivates each lamp and this search skips
    // inactive ones.
    _lamps = GetComponentsInChildren<Lamp>(false);
    for (Lamp* lamp : _lamps) lamp->Construct();
    // The call is virtual, so a TimerLampController also starts its timer here.
    SetLampsState(_gameManager->GetCurrentState());
    _signalBus->Subscribe<app::GameStateChangedSignalPtr>(this, &LampController::OnGameStateChanged);
}

bool LampController::IsSoundState(save::GameState state) const {
    return std::find(_gameStatesAudio.begin(), _gameStatesAudio.end(), state) != _gameStatesAudio.end();
}

bool LampController::IsLampState(save::GameState state) const {
    return std::find(_gameStates.begin(), _gameStates.end(), state) != _gameStates.end();
}

bool LampController::IsSoundPlaying() const { return _audio != nullptr && _audio->IsPlaying(); }

void LampController::SetLampsState(save::GameState state) {
    const bool lit = IsLampState(state);
    for (Lamp* lamp : _lamps) {
        if (lamp == nullptr) continue;
        if (lit) {
            lamp->Play();
        } else {
            lamp->Stop();
        }
    }
    if (!IsSoundState(state)) {
        StopAudioPlayback();
        return;
    }
    // A handle of a sound that has ended still blocks a new play until stopped.
    if (_audio.IsEmpty() && _audioManager != nullptr) {
        // Going from BoosterApplying to PreGameplay keeps the handle, so the clip is not started
        // again; a state outside the list empties it and allows a new play.
        _audio = _audioManager->Play(AudioClip, fx::AudioManager::EPlayMode::Single, -1, true,
                                     fx::AudioManager::EMixer::Sound, true);
    }
}

void LampController::StopAudioPlayback() {
    if (_audio.IsEmpty()) return;
    if (_audioManager != nullptr) _audioManager->Stop(_audio);
    // Cleared even without an audio manager, so the handle cannot block a later play.
    _audio = nullptr;
}

void LampController::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal != nullptr) SetLampsState(signal->NewGameState);
}

void LampController::OnDestroy() {
    StopAudioPlayback();
    if (_signalBus != nullptr) {
        _signalBus->TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &LampController::OnGameStateChanged);
    }
}

}  // namespace level
