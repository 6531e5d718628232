/*
 * Waits for the game to leave the level loading state, then builds the state machine of its own
 * object and passes it to InjectMachine with the container kept from InstallBindings.
 */
#include "story/scripts/FSMAdditionalInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/signals/SignalBus.h"
#include "story/scripts/FsmWalks.h"

namespace story {

void FSMAdditionalInstaller::InstallBindings() {
    _diContainer = &Container();
    _signalBus = &Container().Bus();
    _innerfsm = gameObject().GetComponent<platform::fsm::StateMachineComponent>();
    if (_signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
    }
}

void FSMAdditionalInstaller::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr || signal->OldGameState != save::GameState::LevelLoading) return;
    auto* fsm = _innerfsm.Get();
    if (fsm == nullptr) return;
    // Dropped before the machine is built, so the injection happens once. The returns above keep
    // the subscription, and a later change can still trigger it.
    _gameStateChanged.Reset();
    if (platform::fsm::StateMachine* machine = fsm->BuildMachine()) InjectMachine(*machine, *_diContainer);
}

}  // namespace story
