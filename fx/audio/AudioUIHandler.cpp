/*
 * Turns interface-sound signals into calls on the audio and music managers. The constructor starts
 * the clip loads and then subscribes, so a signal may come before its clip; the handlers look the
 * clip up through Find and drop the request when it is not there. The two crowding handlers pair a
 * player started or stopped in AudioManager with a fade of the background track in MusicManager.
 */
#include "fx/audio/AudioUIHandler.h"

#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioSignals.h"
#include "fx/audio/IAudioLoader.h"
#include "fx/audio/MusicManager.h"
#include "platform/signals/SignalBus.h"

namespace fx {

AudioUIHandler::AudioUIHandler(IAudioLoader& audioLoader, AudioManager& audioManager,
                               platform::signals::SignalBus& signalBus, MusicManager& musicManager)
    : _audioClips(std::make_shared<ClipMap>()),
      _audioLoader(audioLoader),
      _audioManager(audioManager),
      _musicManager(musicManager),
      _signalBus(signalBus) {
    for (const EUIAudioClip clip : core::EnumValues<EUIAudioClip>()) {
        // The callback holds only a weak reference and never touches the handler itself, so a clip
        // that arrives after the handler is destroyed finds no map and is dropped. A null clip is
        // not stored either, so an entry that is present has a clip.
        std::weak_ptr<ClipMap> clips = _audioClips;
        _audioLoader.LoadAudioClipAsync("Other/" + core::EnumToString(clip),
                                        [clips, clip](platform::audio::AudioClipPtr loaded) {
                                            if (auto map = clips.lock(); map && loaded) (*map)[clip] = std::move(loaded);
                                        });
    }
    _signalBus.Subscribe<UIAudioPlaySignal>(this, &AudioUIHandler::OnUIAudioPlay);
    _signalBus.Subscribe<UIAudioPlaySignalMusicCrowdingOut>(this, &AudioUIHandler::OnUIAudioPlayMusicCrowdingOut);
    _signalBus.Subscribe<UIAudioStopSignalMusicCrowdingIn>(this, &AudioUIHandler::OnUIAudioStopMusicCrowdingIn);
    _subscribed = true;
}

AudioUIHandler::~AudioUIHandler() { Dispose(); }

// May run twice, by an explicit call and again from the destructor; the flag keeps the second run
// away from the signal bus.
void AudioUIHandler::Dispose() {
    if (_subscribed) {
        _signalBus.TryUnsubscribe<UIAudioPlaySignal>(this, &AudioUIHandler::OnUIAudioPlay);
        _signalBus.TryUnsubscribe<UIAudioPlaySignalMusicCrowdingOut>(this,
                                                                     &AudioUIHandler::OnUIAudioPlayMusicCrowdingOut);
        _signalBus.TryUnsubscribe<UIAudioStopSignalMusicCrowdingIn>(this,
                                                                    &AudioUIHandler::OnUIAudioStopMusicCrowdingIn);
        _subscribed = false;
    }
    _audioClips->clear();
}

// The result points into the map. Later arrivals leave it valid, since std::map keeps its nodes in
// place, but Dispose ends it by clearing the map.
const platform::audio::AudioClipPtr* AudioUIHandler::Find(EUIAudioClip clip) const {
    auto it = _audioClips->find(clip);
    return it != _audioClips->end() ? &it->second : nullptr;
}

void AudioUIHandler::OnUIAudioPlay(const UIAudioPlaySignal& signal) {
    if (const auto* clip = Find(signal.AudioClip)) {
        _audioManager.Play(*clip, AudioManager::EPlayMode::Single, -1, signal.IsIgnorePause,
                           AudioManager::EMixer::Sound, true);
    }
}

void AudioUIHandler::OnUIAudioPlayMusicCrowdingOut(const UIAudioPlaySignalMusicCrowdingOut& signal) {
    const auto* clip = Find(signal.AudioClip);
    if (clip == nullptr) return;
    // Its own copy of the pointer, so the length read after the calls below does not depend on the
    // map entry.
    const platform::audio::AudioClipPtr jingle = *clip;
    _musicManager.FadeOut();
    _audioManager.Play(jingle, signal.PlayMode, -1, signal.IsIgnorePause, AudioManager::EMixer::Music, true);
    // ReturnMusicDelay is a factor of the jingle's length, not seconds: a 2 s jingle with 1.5
    // gives a delay of 3 s. Without ReturnMusic no fade back is requested here.
    if (signal.ReturnMusic) _musicManager.FadeIn(jingle->length() * signal.ReturnMusicDelay);
}

void AudioUIHandler::OnUIAudioStopMusicCrowdingIn(const UIAudioStopSignalMusicCrowdingIn& signal) {
    const auto* clip = Find(signal.AudioClip);
    if (clip == nullptr) return;
    // Stops by clip, as the player that Play started was not kept.
    _audioManager.Stop(*clip);
    _musicManager.FadeIn(0);
}

}  // namespace fx
