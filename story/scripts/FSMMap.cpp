/*
 * Links the game-state signal and the container to the state machine on the same object. Construct
 * only stores pointers that OnInitialize then tests, so without injection nothing is subscribed or
 * served.
 */
#include "story/scripts/FSMMap.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/signals/SignalBus.h"
#include "story/scripts/FsmWalks.h"

namespace story {

void FSMMap::Construct(platform::di::DiContainer& diContainer, platform::signals::SignalBus& signalBus) {
    _diContainer = &diContainer;
    _signalBus = &signalBus;
}

void FSMMap::OnInitialize() {
    // A bus on which the signal was not declared is left alone, and the token stays empty.
    if (_signalBus != nullptr && _signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
    }
    _innerfsm = gameObject().GetComponent<platform::fsm::StateMachineComponent>();
    if (_innerfsm == nullptr || _diContainer == nullptr) return;
    if (platform::fsm::StateMachine* machine = _innerfsm->BuildMachine()) InjectMachine(*machine, *_diContainer);
}

void FSMMap::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr || signal->NewGameState != save::GameState::PreGameplay) return;
    if (auto* fsm = _innerfsm.Get(); fsm != nullptr && fsm->Machine() != nullptr) fsm->SendEvent(kOnGameStartedEvent);
}

void FSMMap::OnDestroyed() {
    // The subscribed lambda captures this, so it is dropped before the actions are released and
    // the object goes away.
    _gameStateChanged.Reset();
    if (auto* fsm = _innerfsm.Get(); fsm != nullptr && fsm->Machine() != nullptr) ReleaseMachine(*fsm->Machine());
}

}  // namespace story
