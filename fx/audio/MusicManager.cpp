/*
 * Chooses the background track and keeps one going. Signals set the mode, UpdateMusic stops the
 * old track and requests a new one, and the loader's callback hands the clip to OnClip, which
 * starts it and fades it in. Tick closes the loop by calling UpdateMusic again when the track has
 * stopped. The shared load serial ties these steps together: it tells a callback whether its
 * request is still the current one.
 */
#include "fx/audio/MusicManager.h"

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/IAudioLoader.h"
#include "fx/audio/PlayableAudio.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"

namespace fx {

MusicManager::MusicManager(IAudioLoader& audioLoader, AudioManager& audioManager, app::IGameStateSource& gameManager,
                           const MusicSettings& musicSettings, platform::signals::SignalBus& signalBus)
    : _audioLoader(audioLoader),
      _audioManager(audioManager),
      _gameManager(gameManager),
      _musicSettings(musicSettings),
      _signalBus(signalBus) {}

MusicManager::~MusicManager() = default;

void MusicManager::Initialize() {
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &MusicManager::OnGameStateChanged);
    _signalBus.Subscribe<level::LevelSettingsInitializedSignal>(this, &MusicManager::OnLevelSettingsInitialized);
}

void MusicManager::Dispose() {
    ++*_loadSerial;  // a load still on its way finds no one
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &MusicManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<level::LevelSettingsInitializedSignal>(this, &MusicManager::OnLevelSettingsInitialized);
}

// States other than PreGameplay and Menu leave the music as it is.
void MusicManager::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (!signal) return;
    if (signal->NewGameState == save::GameState::PreGameplay) {
        // A level track named before PreGameplay keeps playing; the name is cleared when the mode
        // goes to Gameplay or Menu, so it does not carry over to a later level.
        if (_customLevelTrack.empty()) SetModeAndUpdate(EMode::Gameplay);
    } else if (signal->NewGameState == save::GameState::Menu) {
        SetModeAndUpdate(EMode::Menu);
    }
}

void MusicManager::OnLevelSettingsInitialized(const level::LevelSettingsInitializedSignal& signal) {
    if (signal.LevelSettings.CustomLevelTrack.empty() || _gameManager.GetCurrentState() == save::GameState::Menu)
        return;
    // Must be set before the update, which builds the clip name from it.
    _customLevelTrack = signal.LevelSettings.CustomLevelTrack;
    SetModeAndUpdate(EMode::Custom);
}

void MusicManager::SetModeAndUpdate(EMode mode) {
    _currentMode = mode;
    UpdateMusic();
}

void MusicManager::UpdateMusic() {
    // Raised before the Enabled check, so a load in flight is dropped even if nothing new is
    // requested.
    ++*_loadSerial;
    if (_currentPlayable != nullptr) {
        _audioManager.Stop(_currentPlayable);
        // Stays null until the new clip starts, which keeps Tick from requesting another load on
        // each frame of the wait.
        _currentPlayable = nullptr;
    }
    if (!_musicSettings.Enabled) return;
    switch (_currentMode) {
        case EMode::Custom:
            Load("Music/" + _customLevelTrack, true);
            break;
        case EMode::Gameplay: {
            _customLevelTrack.clear();
            const auto& tracks = _musicSettings.GameplayMusic;
            if (tracks.empty()) return;
            // The pick is used directly as an index, so it relies on Range leaving out its upper
            // bound: 3 tracks give 0, 1 or 2.
            const int pick = platform::random::GlobalRandom::Get().Range(0, static_cast<int>(tracks.size()));
            Load(tracks[static_cast<std::size_t>(pick)], false);
            break;
        }
        case EMode::Menu:
            _customLevelTrack.clear();
            if (_musicSettings.MenuMusic.empty()) return;
            Load(_musicSettings.MenuMusic, false);
            break;
    }
}

void MusicManager::Load(const std::string& clipName, bool custom) {
    // The number is copied while the counter is shared: a load begun at 4 sees 5 after another
    // update and gives up. The lock comes first because a failed one means the manager is gone and
    // `this` must not be used.
    const std::uint64_t serial = *_loadSerial;
    std::weak_ptr<std::uint64_t> latest = _loadSerial;
    _audioLoader.LoadAudioClipAsync(clipName, [this, latest, serial, custom](platform::audio::AudioClipPtr clip) {
        auto current = latest.lock();
        if (!current || *current != serial) return;  // superseded by a newer update
        if (!clip) {
            // A null clip for the level's track falls back to gameplay music; for the other modes
            // it leaves silence, so a bad name cannot cause an endless retry.
            if (custom) SetModeAndUpdate(EMode::Gameplay);
            return;
        }
        OnClip(std::move(clip), serial);
    });
}

void MusicManager::OnClip(platform::audio::AudioClipPtr clip, std::uint64_t /*serial*/) {
    _currentPlayable = _audioManager.Play(clip, AudioManager::EPlayMode::Single, -1, true, AudioManager::EMixer::Music,
                                          false);
    if (_currentPlayable != nullptr) _currentPlayable->FadeFromTo(0, 1, 0.5f, 0);
}

void MusicManager::Tick() {
    if (_currentPlayable == nullptr || _currentPlayable->IsPlaying()) return;
    // In Victory a track that ended or was faded to a pause is not replaced.
    if (_gameManager.GetCurrentState() == save::GameState::Victory) return;
    UpdateMusic();
}

void MusicManager::FadeOut() {
    // With no track playing, as during a load, both fades do nothing and are not remembered for
    // the next track.
    if (_currentPlayable != nullptr) _currentPlayable->FadeFromTo(1, 0, 0.2f, 0);
}

void MusicManager::FadeIn(float delay) {
    if (_currentPlayable != nullptr) _currentPlayable->FadeFromTo(0, 1, 0.2f, delay);
}

}  // namespace fx
