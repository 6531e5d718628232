#pragma once
// A lamp component on an interactable: on construction and on every game
// state change it calls SetLampsState with the game state. Its child lamps
// are on while the state is one of LampStates; its sound plays once (single
// play) while the state is one of SoundStates and no sound of it plays, and
// is stopped otherwise. Destroying it stops the sound and unsubscribes.
// Document fields: "LampStates", "SoundStates" (game-state numbers), "Sound".

#include "app/flow/GameSignals.h"
#include "platform/engine/Behaviour.h"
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

class LampController : public platform::engine::Behaviour {
public:
    std::vector<save::GameState> LampStates;
    std::vector<save::GameState> SoundStates{save::GameState::BoosterApplying, save::GameState::PreGameplay};
    std::string Sound;

    void ReadFields(const nlohmann::json& fields) override;
    void Construct(platform::signals::SignalBus& signalBus, app::IGameStateSource& gameState,
                   fx::AudioManager* audioManager);

    virtual void SetLampsState(save::GameState state);
    void StopAudioPlayback();
    bool IsSoundPlaying() const;

protected:
    void OnDestroy() override;
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    bool IsSoundState(save::GameState state) const;

    platform::signals::SignalBus* _signalBus = nullptr;
    fx::AudioManager* _audioManager = nullptr;
    std::shared_ptr<fx::PlayableAudio> _playing;
};

}  // namespace level
