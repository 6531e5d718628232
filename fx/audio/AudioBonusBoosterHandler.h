#pragma once
// Plays the bonus and booster sounds: on creation it asks the loader for
// "Other/Bonus/DefaultSound" and every BonusType clip, then for
// "Other/Booster/DefaultSound" and every BoosterType clip, keeping each as it
// arrives. A play signal plays the type's clip, else the default once it
// has arrived, else nothing; the bonus stop signal stops the type's clip and
// leaves the music alone.

#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

#include <map>
#include <memory>

namespace platform::signals {
class SignalBus;
}

namespace fx {

class AudioManager;
class IAudioLoader;
class BonusAudioPlaySignal;
class BonusAudioStopSignalMusicCrowdingIn;
class BoosterAudioPlaySignal;

class AudioBonusBoosterHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<IAudioLoader&, AudioManager&, platform::signals::SignalBus&>;
    AudioBonusBoosterHandler(IAudioLoader& audioLoader, AudioManager& audioManager,
                             platform::signals::SignalBus& signalBus);
    ~AudioBonusBoosterHandler() override;

    void Dispose() override;

private:
    struct Clips {
        std::map<core::BonusType, platform::audio::AudioClipPtr> _bonusAudioClips;
        std::map<core::BoosterType, platform::audio::AudioClipPtr> _boosterAudioClips;
        platform::audio::AudioClipPtr _bonusDefaultAudioClip;
        platform::audio::AudioClipPtr _boosterDefaultAudioClip;
    };
    void OnBonusAudioPlay(const BonusAudioPlaySignal& signal);
    void OnBonusAudioStopMusicCrowdingIn(const BonusAudioStopSignalMusicCrowdingIn& signal);
    void OnBoosterAudioPlay(const BoosterAudioPlaySignal& signal);

    // Shared with the loader's callbacks, which may come after Dispose.
    std::shared_ptr<Clips> _clips;
    IAudioLoader& _audioLoader;
    AudioManager& _audioManager;
    platform::signals::SignalBus& _signalBus;
    bool _subscribed = false;
};

}  // namespace fx
