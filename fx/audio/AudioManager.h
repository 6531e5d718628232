#pragma once
// The one player of sounds and music. Play spawns a pooled PlayableAudio for
// a clip (it starts at once) on the sound or the music group and files it in
// the playing list, or, with a time limit, in the timeout list; Stop takes a
// player of those lists back. A player queued behind another
// (PlayAfterPlayableAudio) sounds at once too, but joins the playing list
// only once its target has stopped, and stays in the queue until then, so
// Stop finds it from that moment and the manager takes it back when it ends.
// Tick, once a frame: unless the game is paused, counts the time limits down
// (at most one expired player back per frame) and moves queued players whose
// target stopped into the playing list; always takes back at most one
// stopped, unpaused auto-despawn player, and forgets queue entries that have
// joined the playing list. The audio switches set the groups' volumes
// ("SoundVolume", "MusicVolume": 0 dB on, -80 dB off); they never stop a
// player. Main thread only.

#include "fx/audio/AudioManagerEnums.h"
#include "fx/audio/PlayableAudio.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"

#include <string_view>
#include <vector>

namespace platform::audio {
class AudioMixerGroup;
}
namespace platform::signals {
class SignalBus;
}
namespace app {
class GamePauseManager;
}

namespace fx {

class AudioSettings;
struct AudioSettingsUpdatedSignal;

class AudioManager : public AudioManagerEnums,
                     public platform::di::IInitializable,
                     public platform::di::ITickable,
                     public platform::di::IDisposable {
public:
    class KeyValuePair {
    public:
        PlayableAudio* Key = nullptr;
        float Value = 0;
    };
    class AfterPlayable {
    public:
        PlayableAudio* AfterTarget = nullptr;
        PlayableAudio* Audio = nullptr;
    };
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<AudioSettings&, app::GamePauseManager&,
                                        platform::di::Id<"MusicMixer", platform::audio::AudioMixerGroup&>,
                                        platform::di::Id<"SoundMixer", platform::audio::AudioMixerGroup&>,
                                        PlayableAudio::Pool&, platform::signals::SignalBus&>;
    AudioManager(AudioSettings& audioSettings, app::GamePauseManager& gamePauseManager,
                 platform::audio::AudioMixerGroup& musicMixer, platform::audio::AudioMixerGroup& soundMixer,
                 PlayableAudio::Pool& playablePool, platform::signals::SignalBus& signalBus);
    ~AudioManager() override;

    // nullptr (and nothing done) without a clip. Callers pass timeout -1 for
    // no time limit.
    PlayableAudio* Play(const platform::audio::AudioClipPtr& audioClip, EPlayMode playMode = EPlayMode::Single,
                        float timeout = -1, bool isIgnorePause = false, EMixer mixer = EMixer::Sound,
                        bool autoDespawn = true);
    // A clip that designer data names, found in the host's clip library.
    PlayableAudio* Play(std::string_view clipName, EPlayMode playMode = EPlayMode::Single, float timeout = -1,
                        bool isIgnorePause = false, EMixer mixer = EMixer::Sound, bool autoDespawn = true);
    // nullptr (and nothing done) without a target or a clip, or when the
    // target loops; `timeout` is not used.
    PlayableAudio* PlayAfterPlayableAudio(PlayableAudio* afterTarget, const platform::audio::AudioClipPtr& audioClip,
                                          EPlayMode playMode = EPlayMode::Single, float timeout = -1,
                                          bool isIgnorePause = false, EMixer mixer = EMixer::Sound,
                                          bool autoDespawn = true);
    PlayableAudio* PlayAfterPlayableAudio(PlayableAudio* afterTarget, std::string_view clipName,
                                          EPlayMode playMode = EPlayMode::Single, float timeout = -1,
                                          bool isIgnorePause = false, EMixer mixer = EMixer::Sound,
                                          bool autoDespawn = true);
    // A player of neither list (none, not started here, stopped, or still
    // only queued) is left alone.
    void Stop(PlayableAudio* playable);
    // Every player of the playing list holding the clip.
    void Stop(const platform::audio::AudioClipPtr& clip);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // What the lists hold now (tests, the developer tools).
    const std::vector<PlayableAudio*>& CurrentPlayables() const { return _currentPlayables; }
    const std::vector<KeyValuePair>& CurrentTimeouts() const { return _currentTimeouts; }
    const std::vector<AfterPlayable>& AfterPlayableQueue() const { return _afterPlayableQueue; }

private:
    PlayableAudio* Spawn(const platform::audio::AudioClipPtr& audioClip, EPlayMode playMode, bool isIgnorePause,
                         EMixer mixer, bool autoDespawn);
    void Despawn(PlayableAudio* playable);
    void OnAudioSettingsUpdated(const AudioSettingsUpdatedSignal& signal);
    void Apply(bool sound, bool music);

    AudioSettings& _audioSettings;
    std::vector<PlayableAudio*> _currentPlayables;
    std::vector<KeyValuePair> _currentTimeouts;
    std::vector<AfterPlayable> _afterPlayableQueue;
    app::GamePauseManager& _gamePauseManager;
    platform::audio::AudioMixerGroup& _musicMixer;
    platform::audio::AudioMixerGroup& _soundMixer;
    PlayableAudio::Pool& _playablePool;
    platform::signals::SignalBus& _signalBus;
};

}  // namespace fx
