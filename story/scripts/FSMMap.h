#pragma once
// The level script's object on the map: it hands the level's container to
// the game actions of the state machine on its own object and sends
// "ON_GAME_STARTED" into that machine each time the game enters PreGameplay.
//
// Protocol: FSMInstaller binds it (from its object, with its interfaces);
// the container injects it (Construct: the injecting container and its
// bus), then Initialize (the map entity's set-up, the GameStateChangedSignal
// subscription, the machine looked up and built, and the injection walk).
// Destruction unsubscribes and runs the release walk over its own machine.
// Without a state machine on the object it does nothing further.

#include "app/flow/GameSignals.h"
#include "level/tasks/entities/MapEntity.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::di {
class DiContainer;
}
namespace platform::fsm {
class StateMachineComponent;
}
namespace platform::signals {
class SignalBus;
}

namespace story {

inline constexpr const char* kOnGameStartedEvent = "ON_GAME_STARTED";

class FSMMap : public level::MapEntity {
public:
    using InjectBase = level::MapEntity;
    void Construct(platform::di::DiContainer& diContainer, platform::signals::SignalBus& signalBus);

    platform::fsm::StateMachineComponent* InnerFsm() const { return _innerfsm.Get(); }

protected:
    void OnInitialize() override;
    void OnDestroyed() override;
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);

    platform::di::DiContainer* _diContainer = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::engine::ObjectRef<platform::fsm::StateMachineComponent> _innerfsm;

private:
    platform::signals::SubscriptionToken _gameStateChanged;
};

}  // namespace story
