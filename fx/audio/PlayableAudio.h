#pragma once
// One pooled player of the audio manager: a component on an object whose
// AudioSource (on the object or a child, found when the object is made) it
// drives. The pool spawns it with a clip (Reinitialize: clip in, position 0,
// playing) and takes it back (Despawned: its volume tweens killed, the
// source stopped and emptied). While spawned it follows the game pause
// unless it ignores it. It subscribes once, when injected, and heeds the
// pause only while spawned, so a spawn allocates nothing.

#include "fx/audio/AudioManagerEnums.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>

namespace platform::audio {
class AudioSource;
class AudioMixerGroup;
}  // namespace platform::audio
namespace platform::signals {
class SignalBus;
}
namespace app {
struct GamePauseChangedSignal;
}

namespace fx {

class PlayableAudio : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<PlayableAudio, platform::audio::AudioClipPtr> {
    protected:
        void OnDespawned(PlayableAudio* item) override;
    };

    void Construct(platform::signals::SignalBus& signalBus);
    void Reinitialize(platform::audio::AudioClipPtr audioClip);
    void Despawned();

    // Sets the volume to `from` (resuming a stopped source when `from` is not
    // 0), then tweens it to `to` over `time` seconds; with no delay a fade
    // that ends at exactly 0 pauses the source.
    void FadeFromTo(float from, float to, float time, float delay);
    void SetRandomPosition();

    bool IsPlaying() const;
    bool IsPaused() const { return _isPaused; }
    void SetIgnorePause(bool ignorePause) { _isIgnorePause = ignorePause; }
    bool GetIgnorePause() const { return _isIgnorePause; }
    void SetAutoDespawn(bool autoDespawn) { _autoDespawn = autoDespawn; }
    bool GetAutoDespawn() const { return _autoDespawn; }
    void SetMode(AudioManagerEnums::EPlayMode mode);
    void SetVolume(float volume);
    void SetMixer(platform::audio::AudioMixerGroup* group);
    platform::audio::AudioSource& GetAudioSource() const { return *_audioSource; }
    const platform::audio::AudioClipPtr& GetAudioClip() const;
    // Counts the spawns; PlayableAudioRef tells a later spawn from its own.
    std::uint64_t SpawnSerial() const { return _spawnSerial; }

protected:
    void OnDestroy() override;

private:
    void OnGamePauseChanged(const app::GamePauseChangedSignal& signal);

    platform::audio::AudioSource* _audioSource = nullptr;
    bool _autoDespawn = true;
    bool _isIgnorePause = false;
    bool _isPaused = false;
    bool _spawned = false;
    std::uint64_t _spawnSerial = 0;
    platform::signals::SignalBus* _signalBus = nullptr;
    // A token, since pooled objects may outlive the bus of their container.
    platform::signals::SubscriptionToken _pauseSubscription;
};

}  // namespace fx
