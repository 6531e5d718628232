/*
 * Starts pooled players and tracks each in one of three lists, which decides how it ends: the
 * playing list, the timeout list or the queue behind another player. Spawn sets a player up and
 * its caller files it; Tick moves players from the queue to the playing list and retires those
 * that are finished. On every way back to the pool the player is first erased from its list and
 * then passed to Despawn, so that no list keeps a player the pool may reuse.
 */
#include "fx/audio/AudioManager.h"

#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioSettings.h"
#include "fx/audio/AudioSettingsUpdatedSignal.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace fx {

namespace {
constexpr float kOnDb = 0.0f;
constexpr float kOffDb = -80.0f;
}  // namespace

AudioManager::AudioManager(AudioSettings& audioSettings, app::GamePauseManager& gamePauseManager,
                           platform::audio::AudioMixerGroup& musicMixer, platform::audio::AudioMixerGroup& soundMixer,
                           PlayableAudio::Pool& playablePool, platform::signals::SignalBus& signalBus)
    : _audioSettings(audioSettings),
      _gamePauseManager(gamePauseManager),
      _musicMixer(musicMixer),
      _soundMixer(soundMixer),
      _playablePool(playablePool),
      _signalBus(signalBus) {}

AudioManager::~AudioManager() = default;

// Works whichever of this class and the settings is initialized first: the direct Apply catches
// values announced before the subscription, and the subscription catches an announcement still to
// come.
void AudioManager::Initialize() {
    _signalBus.Subscribe<AudioSettingsUpdatedSignal>(this, &AudioManager::OnAudioSettingsUpdated);
    Apply(_audioSettings.GetSoundEnabled(), _audioSettings.GetMusicEnabled());
}

void AudioManager::Dispose() {
    _signalBus.TryUnsubscribe<AudioSettingsUpdatedSignal>(this, &AudioManager::OnAudioSettingsUpdated);
}

void AudioManager::OnAudioSettingsUpdated(const AudioSettingsUpdatedSignal& signal) {
    Apply(signal.SoundFlag, signal.MusicFlag);
}

// The two parameter names must match those exposed on the mixer when the groups are bound.
void AudioManager::Apply(bool sound, bool music) {
    _soundMixer.audioMixer().SetFloat("SoundVolume", sound ? kOnDb : kOffDb);
    _musicMixer.audioMixer().SetFloat("MusicVolume", music ? kOnDb : kOffDb);
}

// Sets every option anew, volume included, because a pooled player may have served another clip
// before. The caller must put the result in a list, or neither Stop nor Tick would ever find it.
PlayableAudio* AudioManager::Spawn(const platform::audio::AudioClipPtr& audioClip, EPlayMode playMode,
                                   bool isIgnorePause, EMixer mixer, bool autoDespawn) {
    PlayableAudio* playable = _playablePool.Spawn(audioClip);
    playable->SetMixer(mixer == EMixer::Sound ? &_soundMixer : &_musicMixer);
    playable->SetAutoDespawn(autoDespawn);
    playable->SetMode(playMode);
    playable->SetIgnorePause(isIgnorePause);
    playable->SetVolume(1);
    return playable;
}

PlayableAudio* AudioManager::Play(const platform::audio::AudioClipPtr& audioClip, EPlayMode playMode, float timeout,
                                  bool isIgnorePause, EMixer mixer, bool autoDespawn) {
    if (!audioClip) return nullptr;
    PlayableAudio* playable = Spawn(audioClip, playMode, isIgnorePause, mixer, autoDespawn);
    // Zero counts as no limit, just like -1. In the timeout list only the limit or a Stop ends a
    // player: a one-second clip with a limit of 5 keeps its player for about five unpaused
    // seconds, even with autoDespawn set.
    if (timeout > 0) {
        _currentTimeouts.push_back(KeyValuePair{playable, timeout});
    } else {
        _currentPlayables.push_back(playable);
    }
    return playable;
}

PlayableAudio* AudioManager::Play(std::string_view clipName, EPlayMode playMode, float timeout, bool isIgnorePause,
                                  EMixer mixer, bool autoDespawn) {
    if (clipName.empty()) return nullptr;
    // A lookup that yields no clip ends as nullptr in the overload above.
    return Play(platform::audio::AudioSystem::Current().Clips().Find(clipName), playMode, timeout, isIgnorePause,
                mixer, autoDespawn);
}

PlayableAudio* AudioManager::PlayAfterPlayableAudio(PlayableAudio* afterTarget,
                                                    const platform::audio::AudioClipPtr& audioClip, EPlayMode playMode,
                                                    float /*timeout*/, bool isIgnorePause, EMixer mixer,
                                                    bool autoDespawn) {
    // A looping target does not end by itself, so a player queued behind it could wait forever.
    if (afterTarget == nullptr || !audioClip || afterTarget->GetAudioSource().loop()) return nullptr;
    PlayableAudio* playable = Spawn(audioClip, playMode, isIgnorePause, mixer, autoDespawn);
    _afterPlayableQueue.push_back(AfterPlayable{afterTarget, playable});
    return playable;
}

PlayableAudio* AudioManager::PlayAfterPlayableAudio(PlayableAudio* afterTarget, std::string_view clipName,
                                                    EPlayMode playMode, float timeout, bool isIgnorePause, EMixer mixer,
                                                    bool autoDespawn) {
    if (afterTarget == nullptr || clipName.empty()) return nullptr;
    return PlayAfterPlayableAudio(afterTarget, platform::audio::AudioSystem::Current().Clips().Find(clipName), playMode,
                                  timeout, isIgnorePause, mixer, autoDespawn);
}

// Expects the player to be out of its own list already; here only the queue entries that name it
// as their target are touched.
void AudioManager::Despawn(PlayableAudio* playable) {
    // A queued player waiting on this one waits no more: the pool may hand
    // this player out again for another clip.
    for (auto& entry : _afterPlayableQueue) {
        if (entry.AfterTarget == playable) entry.AfterTarget = nullptr;
    }
    _playablePool.Despawn(playable);
}

// Searches the lists in turn and ends at the first hit, so the player goes back to the pool once.
// A player found nowhere is not despawned, which makes a second Stop harmless while the pool has
// not handed it out again.
void AudioManager::Stop(PlayableAudio* playable) {
    if (playable == nullptr) return;
    if (auto it = std::find(_currentPlayables.begin(), _currentPlayables.end(), playable);
        it != _currentPlayables.end()) {
        _currentPlayables.erase(it);
        Despawn(playable);
        return;
    }
    if (auto it = std::find_if(_currentTimeouts.begin(), _currentTimeouts.end(),
                               [playable](const KeyValuePair& e) { return e.Key == playable; });
        it != _currentTimeouts.end()) {
        _currentTimeouts.erase(it);
        Despawn(playable);
        return;
    }
    // Still queued: it leaves the queue with its stop, else it would join the
    // playing list later and sound on.
    if (auto it = std::find_if(_afterPlayableQueue.begin(), _afterPlayableQueue.end(),
                               [playable](const AfterPlayable& e) { return e.Audio == playable; });
        it != _afterPlayableQueue.end()) {
        _afterPlayableQueue.erase(it);
        Despawn(playable);
    }
}

void AudioManager::Stop(const platform::audio::AudioClipPtr& clip) {
    if (!clip) return;
    // The index moves on only past a player that stays, since erasing shifts the next one into its
    // place. With the clip held by the first two of three players, i stays 0 for both erasures,
    // then steps over the third.
    for (std::size_t i = 0; i < _currentPlayables.size();) {
        PlayableAudio* playable = _currentPlayables[i];
        if (playable->GetAudioClip() == clip) {
            _currentPlayables.erase(_currentPlayables.begin() + static_cast<std::ptrdiff_t>(i));
            Despawn(playable);
        } else {
            ++i;
        }
    }
}

// The order of the steps matters: a target whose time runs out is despawned first, which clears it
// in the queue, so its follower can join the playing list in the same frame and is then already
// checked for its own end.
void AudioManager::Tick() {
    const bool paused = _gamePauseManager.IsPaused();
    if (!paused) {
        const float dt = platform::engine::Time::deltaTime();
        for (std::size_t i = 0; i < _currentTimeouts.size(); ++i) {
            auto& entry = _currentTimeouts[i];
            entry.Value -= dt;
            // Strictly below zero: a limit of 0.5 with frames of 0.25 passes through 0.25 and 0
            // and expires on the third frame, at -0.25.
            if (entry.Value < 0) {
                // Copied out first, as entry refers into the vector and no longer names this
                // player after the erase.
                PlayableAudio* playable = entry.Key;
                _currentTimeouts.erase(_currentTimeouts.begin() + static_cast<std::ptrdiff_t>(i));
                Despawn(playable);
                break;
            }
        }
        // A queued player leaves the queue only into the playing list, once
        // its target has stopped (or was taken back).
        for (std::size_t i = 0; i < _afterPlayableQueue.size();) {
            const AfterPlayable entry = _afterPlayableQueue[i];
            if (entry.AfterTarget != nullptr && entry.AfterTarget->IsPlaying()) {
                ++i;
                continue;
            }
            // Keeps a player from being listed twice; a second entry would outlive its despawn and
            // act on a player already back in the pool.
            if (std::find(_currentPlayables.begin(), _currentPlayables.end(), entry.Audio) == _currentPlayables.end())
                _currentPlayables.push_back(entry.Audio);
            _afterPlayableQueue.erase(_afterPlayableQueue.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Runs during a pause too, so players that ignore the pause are still collected when they end.
    for (std::size_t i = 0; i < _currentPlayables.size(); ++i) {
        PlayableAudio* playable = _currentPlayables[i];
        // A paused player is not finished and must keep its place, hence the separate test.
        // Without auto-despawn a player stays listed after its end until Stop takes it. With three
        // finished players, the break spreads their return over three frames.
        if (!playable->IsPlaying() && !playable->IsPaused() && playable->GetAutoDespawn()) {
            _currentPlayables.erase(_currentPlayables.begin() + static_cast<std::ptrdiff_t>(i));
            Despawn(playable);
            break;
        }
    }
}

}  // namespace fx
