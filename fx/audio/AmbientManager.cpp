/*
 * Chooses the level's ambient clips at construction and then plays them one after another from
 * Tick. The constructor keeps the valid entries, whose clips load in the background. A state
 * signal sets the playing flag, and from then on Tick replaces the current player whenever it has
 * ended. The pool owns the players; the manager holds a plain pointer to the one in use.
 */
#include "fx/audio/AmbientManager.h"

#include "app/flow/GameSignals.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

namespace fx {

AmbientManager::AmbientManager(AmbientAudio::Pool& ambientAudioPool, platform::audio::AudioMixerGroup& soundMixer,
                               const AmbientSettings& ambientSettings, AmbientClip::Factory& factory,
                               save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus)
    : _ambientAudioPool(ambientAudioPool),
      _soundMixer(soundMixer),
      _ambientSettings(ambientSettings),
      _factory(factory),
      _saveManager(saveManager),
      _signalBus(signalBus) {
    // Without an active profile the entries are checked against level 0 and the Current type.
    int level = 0;
    save::ELevelType levelType = save::ELevelType::Current;
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        level = profile->GetCurrentLevel();
        levelType = profile->GetTypeLevel();
        if (levelType == save::ELevelType::Halloween) level = profile->GetHalloweenLevel();
    }
    for (const Ambient& ambient : _ambientSettings.Sounds) {
        // The try block sits inside the loop, so a malformed entry is skipped and the ones after
        // it are still read.
        try {
            auto clip = _factory.Create(ambient, level, levelType);
            if (clip->IsValid()) _levelAmbientClips.push_back(std::move(clip));
        } catch (const AmbientLevelsError& error) {
            platform::log::Debug::LogError("ambient '" + ambient.NameClip + "': Levels " + error.what(),
                                           "AmbientManager");
        }
    }
}

AmbientManager::~AmbientManager() = default;

void AmbientManager::Initialize() {
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &AmbientManager::OnGameStateChanged);
}

void AmbientManager::Dispose() {
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &AmbientManager::OnGameStateChanged);
}

void AmbientManager::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    // The old state is tested, so leaving LevelLoading for whichever state starts the chain. Later
    // state changes do not stop it.
    if (signal && signal->OldGameState == save::GameState::LevelLoading) _isPlaying = true;
}

// Needs a non-empty list, which Tick checks first, and relies on Range leaving out its upper
// bound.
const AmbientClip& AmbientManager::Pick() const {
    const int index = platform::random::GlobalRandom::Get().Range(0, static_cast<int>(_levelAmbientClips.size()));
    return *_levelAmbientClips[static_cast<std::size_t>(index)];
}

void AmbientManager::Tick() {
    if (!_isPlaying || _levelAmbientClips.empty()) return;
    if (_currentAudio != nullptr && _currentAudio->IsPlaying()) return;
    const AmbientClip& pick = Pick();
    // Returning before the despawn keeps the ended player as the current one, so the next Tick
    // comes back here and draws again.
    if (!pick.IsLoaded()) return;
    // The old player goes back first, so the manager has one player out at a time.
    if (_currentAudio != nullptr) _ambientAudioPool.Despawn(_currentAudio);
    _currentAudio = _ambientAudioPool.Spawn(pick.GetClip(), &_soundMixer, _ambientSettings.Volume);
}

}  // namespace fx
