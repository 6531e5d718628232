#pragma once
// A pooled ambient player: a component driving the AudioSource on its object
// or a child. Spawned with a clip, a group and a volume in percent, it starts
// at a random point of the clip's first half; it always follows the game
// pause while spawned, and counts as playing while paused. Taken back, its
// source stops.

#include "platform/audio/AudioClip.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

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

class AmbientAudio : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<AmbientAudio, platform::audio::AudioClipPtr,
                                                          platform::audio::AudioMixerGroup*, int> {
    protected:
        void OnDespawned(AmbientAudio* item) override;
    };

    void Construct(platform::signals::SignalBus& signalBus);
    void Reinitialize(platform::audio::AudioClipPtr clip, platform::audio::AudioMixerGroup* mixer, int volume);
    void Despawned();
    bool IsPlaying() const;
    bool IsPaused() const { return _isPaused; }
    platform::audio::AudioSource& GetAudioSource() const { return *_audioSource; }

protected:
    void OnDestroy() override;

private:
    void OnGamePauseChanged(const app::GamePauseChangedSignal& signal);

    platform::audio::AudioSource* _audioSource = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    // A token, since pooled objects may outlive the bus of their container.
    platform::signals::SubscriptionToken _pauseSubscription;
    bool _isPaused = false;
    bool _spawned = false;
};

}  // namespace fx
