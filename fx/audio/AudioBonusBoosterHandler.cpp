/*
 * Plays bonus and booster sounds in answer to bus signals. The constructor requests a default clip
 * for both families and one clip per enum value, then subscribes the handlers. A play signal looks
 * up the clip of its type, falls back to the family's default and passes the result to
 * AudioManager. The loader's callbacks and the handlers share one Clips record, which the
 * callbacks hold weakly.
 */
#include "fx/audio/AudioBonusBoosterHandler.h"

#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioSignals.h"
#include "fx/audio/IAudioLoader.h"
#include "platform/signals/SignalBus.h"

namespace fx {

AudioBonusBoosterHandler::AudioBonusBoosterHandler(IAudioLoader& audioLoader, AudioManager& audioManager,
                                                   platform::signals::SignalBus& signalBus)
    : _clips(std::make_shared<Clips>()), _audioLoader(audioLoader), _audioManager(audioManager), _signalBus(signalBus) {
    // Callbacks capture this weak pointer and not the handler, so a load that finishes after the
    // handler is destroyed finds nothing to fill and does no harm.
    std::weak_ptr<Clips> weak = _clips;
    _audioLoader.LoadAudioClipAsync("Other/Bonus/DefaultSound", [weak](platform::audio::AudioClipPtr clip) {
        if (auto clips = weak.lock(); clips && clip) clips->_bonusDefaultAudioClip = std::move(clip);
    });
    for (const core::BonusType type : core::EnumValues<core::BonusType>()) {
        _audioLoader.LoadAudioClipAsync("Other/Bonus/" + core::EnumToString(type),
                                        [weak, type](platform::audio::AudioClipPtr clip) {
                                            // A null clip is not stored. An empty entry would be
                                            // found by the lookup in OnBonusAudioPlay and would
                                            // hide the default sound.
                                            if (auto clips = weak.lock(); clips && clip) clips->_bonusAudioClips[type] = std::move(clip);
                                        });
    }
    _audioLoader.LoadAudioClipAsync("Other/Booster/DefaultSound", [weak](platform::audio::AudioClipPtr clip) {
        if (auto clips = weak.lock(); clips && clip) clips->_boosterDefaultAudioClip = std::move(clip);
    });
    for (const core::BoosterType type : core::EnumValues<core::BoosterType>()) {
        _audioLoader.LoadAudioClipAsync("Other/Booster/" + core::EnumToString(type),
                                        [weak, type](platform::audio::AudioClipPtr clip) {
                                            if (auto clips = weak.lock(); clips && clip)
                                                clips->_boosterAudioClips[type] = std::move(clip);
                                        });
    }
    // The handlers are bound to this object's address, so they must be removed before it goes
    // away; Dispose does that.
    _signalBus.Subscribe<BonusAudioPlaySignal>(this, &AudioBonusBoosterHandler::OnBonusAudioPlay);
    _signalBus.Subscribe<BonusAudioStopSignalMusicCrowdingIn>(this,
                                                              &AudioBonusBoosterHandler::OnBonusAudioStopMusicCrowdingIn);
    _signalBus.Subscribe<BoosterAudioPlaySignal>(this, &AudioBonusBoosterHandler::OnBoosterAudioPlay);
    _subscribed = true;
}

// Covers an owner that never called Dispose. After an earlier Dispose the flag skips the
// unsubscribing, and clearing the empty maps again changes nothing.
AudioBonusBoosterHandler::~AudioBonusBoosterHandler() { Dispose(); }

void AudioBonusBoosterHandler::Dispose() {
    if (_subscribed) {
        _signalBus.TryUnsubscribe<BonusAudioPlaySignal>(this, &AudioBonusBoosterHandler::OnBonusAudioPlay);
        _signalBus.TryUnsubscribe<BonusAudioStopSignalMusicCrowdingIn>(
            this, &AudioBonusBoosterHandler::OnBonusAudioStopMusicCrowdingIn);
        _signalBus.TryUnsubscribe<BoosterAudioPlaySignal>(this, &AudioBonusBoosterHandler::OnBoosterAudioPlay);
        _subscribed = false;
    }
    // Drops the clips held per type; the two defaults stay until the Clips record itself is
    // destroyed.
    _clips->_bonusAudioClips.clear();
    _clips->_boosterAudioClips.clear();
}

void AudioBonusBoosterHandler::OnBonusAudioPlay(const BonusAudioPlaySignal& signal) {
    auto it = _clips->_bonusAudioClips.find(signal.BonusType);
    // While a type's own clip is still loading, or if it never came, the default plays in its
    // place. If that is missing as well, the signal passes in silence.
    const platform::audio::AudioClipPtr clip = it != _clips->_bonusAudioClips.end() ? it->second : _clips->_bonusDefaultAudioClip;
    if (clip)
        _audioManager.Play(clip, AudioManager::EPlayMode::Single, -1, signal.IsIgnorePause, AudioManager::EMixer::Sound,
                           true);
}

void AudioBonusBoosterHandler::OnBonusAudioStopMusicCrowdingIn(const BonusAudioStopSignalMusicCrowdingIn& signal) {
    // Looks among the clips loaded per type and has no fallback: for a type without its own clip
    // nothing is stopped, the default sound included.
    if (auto it = _clips->_bonusAudioClips.find(signal.BonusType); it != _clips->_bonusAudioClips.end()) _audioManager.Stop(it->second);
}

// Works as OnBonusAudioPlay does, with the booster map and default. Boosters have no stop signal
// here, so their clips are left to AudioManager once started.
void AudioBonusBoosterHandler::OnBoosterAudioPlay(const BoosterAudioPlaySignal& signal) {
    auto it = _clips->_boosterAudioClips.find(signal.BoosterType);
    const platform::audio::AudioClipPtr clip = it != _clips->_boosterAudioClips.end() ? it->second : _clips->_boosterDefaultAudioClip;
    if (clip)
        _audioManager.Play(clip, AudioManager::EPlayMode::Single, -1, signal.IsIgnorePause, AudioManager::EMixer::Sound,
                           true);
}

}  // namespace fx
