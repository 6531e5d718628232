#pragma once
// The ambient sound of one level. Made with the level's context, it reads
// the profile's level (the Halloween level for Halloween play) and keeps the
// ambient entries valid for it, each loading its clip. Once the game has left
// LevelLoading it plays them as a chain: a random pick of the level's
// clips, one player at a time, the next pick when the player has ended; a
// pick whose clip has not arrived waits for another pick next frame. An
// entry whose Levels text is malformed is logged as a content error, naming
// the entry, and left out. Main thread only.

#include "fx/audio/AmbientAudio.h"
#include "fx/audio/AmbientClip.h"
#include "fx/audio/AmbientSettings.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"

#include <memory>
#include <vector>

namespace platform::audio {
class AudioMixerGroup;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace app {
struct GameStateChangedSignal;
}

namespace fx {


class AmbientManager : public platform::di::IInitializable, public platform::di::ITickable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<AmbientAudio::Pool&, platform::di::Id<"SoundMixer", platform::audio::AudioMixerGroup&>,
                                        const AmbientSettings&, AmbientClip::Factory&, save::ISaveManager&,
                                        platform::signals::SignalBus&>;
    AmbientManager(AmbientAudio::Pool& ambientAudioPool, platform::audio::AudioMixerGroup& soundMixer,
                   const AmbientSettings& ambientSettings, AmbientClip::Factory& factory, save::ISaveManager& saveManager,
                   platform::signals::SignalBus& signalBus);
    ~AmbientManager() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    int LevelClipCount() const { return static_cast<int>(_levelAmbientClips.size()); }
    AmbientAudio* CurrentAudio() const { return _currentAudio; }

private:
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    const AmbientClip& Pick() const;

    AmbientAudio::Pool& _ambientAudioPool;
    platform::audio::AudioMixerGroup& _soundMixer;
    AmbientSettings _ambientSettings;
    AmbientClip::Factory& _factory;
    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    std::vector<std::unique_ptr<AmbientClip>> _levelAmbientClips;
    bool _isPlaying = false;
    AmbientAudio* _currentAudio = nullptr;
};

}  // namespace fx
