#pragma once
// Asks the game canvas for a full-screen flash of _sprite each time its
// interactable finishes an interaction.
//
// Protocol: a component injected in the interactable's sub-container;
// Construct listens to the interactable's InteractionFinishedSignal until
// the component is destroyed. A level without a game canvas (the fade signal
// undeclared) logs a warning on each flash asked for. Document fields:
// "Sprite", "FadeInDuration", "FadeWaitDuration", "FadeOutDuration".

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/engine/objects/Behaviour.h"

#include <string>

namespace platform::signals {
class SignalBus;
}

namespace level {

class GameCanvasFullScreenComponent : public platform::engine::Behaviour {
public:
    std::string _sprite;
    float _fadeInDuration = 0.25f;
    float _fadeWaitDuration = 0.25f;
    float _fadeOutDuration = 0.25f;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus);
    void Fire();

protected:
    void OnDestroy() override;

private:
    platform::signals::SignalBus* _signalBus = nullptr;
    HandlerSubscriptions _subscriptions;
};

}  // namespace level
