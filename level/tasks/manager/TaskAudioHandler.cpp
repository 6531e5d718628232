/*
 * Connects task signals to two sounds: creation has its own handler, while the four failure
 * signals share one, so the same clip is heard whatever the reason. Both handlers end in Play. The
 * constructor and Dispose must name the same signals with the same handlers, or a subscription
 * would outlast Dispose.
 */
#include "level/tasks/manager/TaskAudioHandler.h"

#include "fx/audio/AudioManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/signals/SignalBus.h"

namespace level {

TaskAudioHandler::TaskAudioHandler(platform::signals::SignalBus& signalBus, fx::AudioManager* audioManager)
    : _signalBus(&signalBus), _audioManager(audioManager) {
    if (_signalBus == nullptr) return;
    _signalBus->Subscribe<TaskCreatedSignal>(this, &TaskAudioHandler::OnCreated);
    _signalBus->Subscribe<TaskCreationFailedNotEnoughResourcesSignal>(this, &TaskAudioHandler::OnFailed);
    _signalBus->Subscribe<TaskCreationFailedNotEnoughWorkersSignal>(this, &TaskAudioHandler::OnFailed);
    _signalBus->Subscribe<TaskCreationFailedPathBlockedSignal>(this, &TaskAudioHandler::OnFailed);
    _signalBus->Subscribe<TaskCreationFailedNotEnoughFreeWorkersSignal>(this, &TaskAudioHandler::OnFailed);
}

void TaskAudioHandler::Dispose() {
    if (_signalBus == nullptr) return;
    _signalBus->TryUnsubscribe<TaskCreatedSignal>(this, &TaskAudioHandler::OnCreated);
    _signalBus->TryUnsubscribe<TaskCreationFailedNotEnoughResourcesSignal>(this, &TaskAudioHandler::OnFailed);
    _signalBus->TryUnsubscribe<TaskCreationFailedNotEnoughWorkersSignal>(this, &TaskAudioHandler::OnFailed);
    _signalBus->TryUnsubscribe<TaskCreationFailedPathBlockedSignal>(this, &TaskAudioHandler::OnFailed);
    _signalBus->TryUnsubscribe<TaskCreationFailedNotEnoughFreeWorkersSignal>(this, &TaskAudioHandler::OnFailed);
}

// Each signal asks for its sound at once, with no gathering per frame: two refusals in one frame
// make two calls to the audio manager.
void TaskAudioHandler::Play(const std::string& clip) {
    if (_audioManager == nullptr) return;
    _audioManager->Play(clip, fx::AudioManager::EPlayMode::Single, -1.0f, false, fx::AudioManager::EMixer::Sound, true);
}

}  // namespace level
