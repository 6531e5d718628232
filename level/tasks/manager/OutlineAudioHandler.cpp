/*
 * Turns outline signals into at most one sound per tick: the signal handler only raises a flag,
 * and Tick lowers it and plays the clip.
 */
#include "level/tasks/manager/OutlineAudioHandler.h"

#include "fx/audio/AudioManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/signals/SignalBus.h"

namespace level {

void OutlineAudioHandler::Initialize() {
    _signalBus.Subscribe<OutlineShowSignal>(this, &OutlineAudioHandler::OnOutlineShow);
}

void OutlineAudioHandler::Dispose() {
    _signalBus.TryUnsubscribe<OutlineShowSignal>(this, &OutlineAudioHandler::OnOutlineShow);
}

void OutlineAudioHandler::Tick() {
    if (!_isPlaying || _gameManager.GetCurrentState() != save::GameState::Gameplay) return;
    // Lowered before the audio manager is checked, so without one the request is dropped and not
    // kept.
    _isPlaying = false;
    if (_audioManager == nullptr) return;
    _audioManager->Play(_audioClip, fx::AudioManager::EPlayMode::Single, -1.0f, false,
                        fx::AudioManager::EMixer::Sound, true);
}

}  // namespace level
