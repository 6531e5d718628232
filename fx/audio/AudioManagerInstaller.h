#pragma once
// The audio installer: declares the six sound signals; binds the clip loader
// (AudioLoaderBundle), the interface and the bonus/booster sound handlers,
// made at start; the pool of ten players (each a PlayableAudio on a new
// instance of the template prefabs/audio/PlayableAudio, under "Audio"); the sound group, id
// "SoundMixer", for everyone, and the music group, id "MusicMixer", for the
// audio manager only (both groups of one mixer exposing "SoundVolume" and
// "MusicVolume"); and AudioManager, made at start. The context must bind
// AudioSettings, GamePauseManager, the bundle provider and MusicManager.
// Placed in the project context, the players outlive scene changes.

#include "platform/di/Installer.h"

namespace platform::di {
class DiContainer;
}

namespace fx {

class AudioManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
    // Steps 3 to 5 alone (the players, the two groups, the manager), for a
    // context that brings its own loader and handlers.
    static void BindPlayersAndManager(platform::di::DiContainer& container);

    static constexpr int kPlayerPoolSize = 10;
};

}  // namespace fx
