/*
 * Requests two goal sounds from the loader and plays whichever has arrived when a goal is updated
 * or completed; Initialize has to run first, because nothing else here asks for the clips.
 */
#include "level/tasks/highlight/GoalAudioHandler.h"

#include "fx/audio/AudioManager.h"
#include "fx/audio/IAudioLoader.h"

namespace level {

void GoalAudioHandler::Initialize() {
    if (_audioLoaderResource == nullptr) return;
    // The callbacks capture only this weak pointer, so a load that outlasts the handler neither
    // keeps the clips alive nor touches a destroyed object.
    std::weak_ptr<Clips> clips = _clips;
    _audioLoaderResource->LoadAudioClipAsync("Goal/Updated", [clips](platform::audio::AudioClipPtr clip) {
        if (auto alive = clips.lock()) alive->Updated = clip;
    });
    _audioLoaderResource->LoadAudioClipAsync("Goal/Completed", [clips](platform::audio::AudioClipPtr clip) {
        if (auto alive = clips.lock()) alive->Completed = clip;
    });
}

void GoalAudioHandler::GoalUpdated() { Play(_clips->Updated); }
void GoalAudioHandler::GoalCompleted() { Play(_clips->Completed); }

void GoalAudioHandler::Play(const platform::audio::AudioClipPtr& clip) {
    if (_audioManager == nullptr || !clip) return;
    _audioManager->Play(clip, fx::AudioManager::EPlayMode::Single, -1.0f, false, fx::AudioManager::EMixer::Sound,
                        true);
}

}  // namespace level
