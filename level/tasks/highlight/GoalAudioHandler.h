#pragma once
// Plays "Goal/Updated" when a goal makes progress and "Goal/Completed" when
// one completes; the goal manager calls it. Initialize starts loading both
// clips; a clip that has not arrived plays nothing, as does a context without
// the audio manager or loader.

#include "platform/audio/AudioClip.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

#include <memory>
#include <string>

namespace fx {
class AudioManager;
class IAudioLoader;
}  // namespace fx

namespace level {

class GoalAudioHandler : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;

    using Inject = platform::di::Inject<fx::AudioManager*, fx::IAudioLoader*>;
    GoalAudioHandler(fx::AudioManager* audioManager = nullptr, fx::IAudioLoader* audioLoaderResource = nullptr)
        : _audioManager(audioManager), _audioLoaderResource(audioLoaderResource) {}

    void Initialize() override;
    void GoalUpdated();
    void GoalCompleted();

private:
    // Shared with the loader's callbacks so a late answer writes nowhere.
    struct Clips {
        platform::audio::AudioClipPtr Updated;
        platform::audio::AudioClipPtr Completed;
    };
    void Play(const platform::audio::AudioClipPtr& clip);

    std::shared_ptr<Clips> _clips = std::make_shared<Clips>();
    fx::AudioManager* _audioManager = nullptr;
    fx::IAudioLoader* _audioLoaderResource = nullptr;
};

}  // namespace level
