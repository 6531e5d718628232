#pragma once
// On an object whose state machine has no FSMMap: binds nothing; serves its
// machine's game actions with the installing container once, at the first
// game-state change whose previous state is LevelLoading (normally into
// BoosterApplying, before PreGameplay sends "ON_GAME_STARTED"). It never
// releases them (the runtime's teardown does).

#include "app/flow/GameSignals.h"
#include "platform/di/InstallerComponent.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::fsm {
class StateMachineComponent;
}
namespace platform::signals {
class SignalBus;
}

namespace story {

class FSMAdditionalInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;

private:
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);

    platform::di::DiContainer* _diContainer = nullptr;
    platform::engine::ObjectRef<platform::fsm::StateMachineComponent> _innerfsm;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::signals::SubscriptionToken _gameStateChanged;
};

}  // namespace story
