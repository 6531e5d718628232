#pragma once
// Switches an object's lamps with the game state: they are lit while the
// level is prepared (BoosterApplying, PreGameplay) and at the Victory, dark
// otherwise; AudioClip plays once, ignoring the pause, while the level is
// prepared, and stops in any other state.
//
// Protocol: a component injected by the container of its object (an
// installer component is never injected here, so it does not bind itself;
// nothing resolves it). Construct collects the Lamp
// components that are active on the object and below it, switches them off,
// applies the current game state and listens to the game manager's state
// changes; destruction stops the sound and unsubscribes. A handle of an
// earlier play, even of a sound that has ended, blocks a new play until
// StopAudioPlayback. Document field: "AudioClip".

#include "app/flow/GameSignals.h"
#include "fx/audio/PlayableAudioRef.h"
#include "platform/engine/objects/Behaviour.h"
#include "save/enums/GameState.h"

#include <memory>
#include <string>
#include <vector>

namespace app {
class IGameStateSource;
}
namespace fx {
class AudioManager;
class PlayableAudio;
}  // namespace fx
namespace platform::signals {
class SignalBus;
}

namespace level {

class Lamp;

class LampController : public platform::engine::Behaviour {
public:
    std::string AudioClip;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus, app::IGameStateSource& gameManager,
                   fx::AudioManager* audioManager);

    virtual void SetLampsState(save::GameState state);
    void StopAudioPlayback();
    bool IsSoundPlaying() const;
    const std::vector<Lamp*>& GetLamps() const { return _lamps; }

protected:
    void OnDestroy() override;
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    bool IsSoundState(save::GameState state) const;
    bool IsLampState(save::GameState state) const;

    platform::signals::SignalBus* _signalBus = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
    fx::AudioManager* _audioManager = nullptr;
    std::vector<Lamp*> _lamps;
    fx::PlayableAudioRef _audio;
    std::vector<save::GameState> _gameStates{save::GameState::BoosterApplying, save::GameState::Victory,
                                             save::GameState::PreGameplay};
    std::vector<save::GameState> _gameStatesAudio{save::GameState::BoosterApplying, save::GameState::PreGameplay};
};

}  // namespace level
