#pragma once
// The background music: a menu track in Menu, a random gameplay track from
// PreGameplay on, or the level's own track when its record names one
// (LevelSettingsInitializedSignal outside Menu). Each update stops the
// current track and loads the mode's one; the track plays once on the music
// group, ignoring the pause, fading in over 0.5 s. Every frame a track that
// no longer plays (ended, or paused by a fade to silence) is replaced by the
// mode's music anew, except in Victory. Only the latest load may become the
// track: one that arrives after a newer update is dropped. FadeOut / FadeIn
// serve the interface sounds that crowd the music out. Main thread only.

#include "fx/audio/MusicSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::signals {
class SignalBus;
}
namespace app {
class IGameStateSource;
struct GameStateChangedSignal;
}  // namespace app
namespace level {
struct LevelSettingsInitializedSignal;
}

namespace fx {

class AudioManager;
class IAudioLoader;
class PlayableAudio;

class MusicManager : public platform::di::IInitializable, public platform::di::ITickable, public platform::di::IDisposable {
public:
    enum class EMode : int { Menu = 0, Gameplay = 1, Custom = 2 };
    using MusicSettings = MusicManagerInstallerRecords::MusicSettings;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<IAudioLoader&, AudioManager&, app::IGameStateSource&, const MusicSettings&,
                                        platform::signals::SignalBus&>;
    MusicManager(IAudioLoader& audioLoader, AudioManager& audioManager, app::IGameStateSource& gameManager,
                 const MusicSettings& musicSettings, platform::signals::SignalBus& signalBus);
    ~MusicManager() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void FadeOut();
    void FadeIn(float delay);
    void SetModeAndUpdate(EMode mode);

    EMode CurrentMode() const { return _currentMode; }
    PlayableAudio* CurrentPlayable() const { return _currentPlayable; }

private:
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void OnLevelSettingsInitialized(const level::LevelSettingsInitializedSignal& signal);
    void UpdateMusic();
    void Load(const std::string& clipName, bool custom);
    void OnClip(platform::audio::AudioClipPtr clip, std::uint64_t serial);

    IAudioLoader& _audioLoader;
    AudioManager& _audioManager;
    app::IGameStateSource& _gameManager;
    MusicSettings _musicSettings;
    platform::signals::SignalBus& _signalBus;
    EMode _currentMode = EMode::Menu;
    PlayableAudio* _currentPlayable = nullptr;
    std::string _customLevelTrack;
    // The serial of the latest load; the loader's callbacks check it.
    std::shared_ptr<std::uint64_t> _loadSerial = std::make_shared<std::uint64_t>(0);
};

}  // namespace fx
