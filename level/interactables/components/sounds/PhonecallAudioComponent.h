#pragma once
// A ringing object (a telephone): the target's current state's Special1
// clip rings in a loop, ignoring the pause, once the target is available, or
// when Gameplay begins while it is; the first interaction finished during a
// ring silences it for good.
//
// Protocol: a component injected by the container of its object; Construct
// runs Initialize and destruction runs Dispose (an installer component is
// never injected here, so it cannot bind itself for the container's
// lifecycle). Initialize listens to the interactable's AviabilityChangedSignal and
// InteractionFinishedSignal and to the game manager's state changes; a ring
// started by the change to Gameplay ends the game-state listening, so only
// a ring started before it stops at GameOver. Dispose stops the ring. A
// missing target (bad level data) is logged with the scene path and the
// component stays silent. Document field: "TargetStateController" (a
// scene path).

#include "app/flow/GameSignals.h"
#include "fx/audio/PlayableAudioRef.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <string>

namespace fx {
class AudioManager;
class PlayableAudio;
}  // namespace fx
namespace platform::signals {
class SignalBus;
}

namespace level {

class StateController;

class PhonecallAudioComponent : public platform::engine::Behaviour {
public:
    StateController* TargetStateController = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus, fx::AudioManager* audioManager);
    void Initialize();
    void Dispose();

    void OnAviabilityChanged();
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnInteractionFinished();

    bool IsRinging() const;

protected:
    void OnDestroy() override;

private:
    void Ring();
    void StopRing();
    void UnsubscribeAll();

    platform::signals::SignalBus* _signalBus = nullptr;
    fx::AudioManager* _audioManager = nullptr;
    fx::PlayableAudioRef _playableAudio;
    platform::signals::SubscriptionToken _aviabilityToken;
    platform::signals::SubscriptionToken _gameStateToken;
    platform::signals::SubscriptionToken _interactionToken;
};

}  // namespace level
