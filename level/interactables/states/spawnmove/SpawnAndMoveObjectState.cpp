/*
 * Ties one worker job to one travelling object. Both work callbacks lead to SpawnObject, which
 * takes effect once; after that the move-complete signal or a rocket hit moves the object's
 * controller on first and this state's controller second. The bus listener lives between Enter and
 * Exit, and OnDestroy drops it if the state goes while still entered.
 */
#include "level/interactables/states/spawnmove/SpawnAndMoveObjectState.h"

#include "level/interactables/controller/StateController.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/settings/SettingsFields.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {

void SpawnAndMoveObjectState::Construct(platform::di::DiContainer& container) { _container = &container; }

void SpawnAndMoveObjectState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("ResourceDropSettings", ResourceDropSettings);
}

void SpawnAndMoveObjectState::Subscribe(bool flag) {
    // Asking for the state already in force does nothing, so Exit followed by OnDestroy
    // unsubscribes once.
    if (_signalBus == nullptr || flag == _subscribed) return;
    if (flag) {
        // _subscribed stays false here, so a later Enter tries again.
        if (!_signalBus->IsDeclared<FlyingStateControllerMoveCompleteSignal>()) return;
        _signalBus->Subscribe<FlyingStateControllerMoveCompleteSignal>(this, &SpawnAndMoveObjectState::OnMovementComplete);
    } else {
        _signalBus->TryUnsubscribe<FlyingStateControllerMoveCompleteSignal>(this,
                                                                          &SpawnAndMoveObjectState::OnMovementComplete);
    }
    _subscribed = flag;
}

void SpawnAndMoveObjectState::Enter() {
    BaseState::Enter();
    Subscribe(true);
}

void SpawnAndMoveObjectState::Exit() {
    BaseState::Exit();
    Subscribe(false);
}

void SpawnAndMoveObjectState::OnDestroy() {
    Subscribe(false);
    BaseState::OnDestroy();
}

void SpawnAndMoveObjectState::OnInteractionProcessed(std::string_view eventName) {
    (void)eventName;
    SpawnObject();
}

void SpawnAndMoveObjectState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // Covers work that sent no beat, and gives a beat whose spawn failed a second try.
    if (!spawned) SpawnObject();
}

void SpawnAndMoveObjectState::SpawnObject() {
    if (_object.IsSpawned()) return;
    // On failure Interactable keeps its value.
    if (!_object.Spawn(_container, ResourceDropSettings, gameObject())) return;
    Interactable = false;
    spawned = true;
}

void SpawnAndMoveObjectState::OnMovementComplete(const FlyingStateControllerMoveCompleteSignal& signal) {
    // The bus carries the trips of other objects too; those are dropped here.
    if (!_object.Is(signal.StateController)) return;
    signal.StateController->NextState();
    _stateController->NextState();
}

bool SpawnAndMoveObjectState::TryChangeStateAfterFireworkRocketHit() {
    // With nothing spawned, or the object gone, this interactable still advances.
    if (StateController* controller = _object.Controller()) controller->NextState();
    _stateController->NextState();
    return true;
}

}  // namespace level
