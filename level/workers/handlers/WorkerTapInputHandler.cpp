/*
 * Construct finds the two targets on the component's own object and subscribes to taps;
 * OnInputDown then passes accepted taps to the task manager until OnDestroy unsubscribes. No tap
 * is heard before Construct has run.
 */
#include "level/workers/handlers/WorkerTapInputHandler.h"

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "platform/engine/objects/SceneObject.h"

namespace level::workers {

void InputHandler::Construct(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                             platform::signals::SignalBus& signalBus, TaskManager* taskManager) {
    _gameManager = &gameManager;
    _gamePauseManager = &gamePauseManager;
    _signalBus = &signalBus;
    _taskManager = taskManager;
    _interactableTarget = GetComponent<IInteractableTarget>();
    _taskTarget = GetComponent<ITaskTarget>();
    // Subscribing comes last, so the pointers are already set when the first tap arrives.
    _signalBus->Subscribe<app::InputDownSignal>(this, &InputHandler::OnInputDown);
}

void InputHandler::OnDestroy() {
    // The bus is still null if the object is destroyed without Construct having run.
    if (_signalBus != nullptr) _signalBus->TryUnsubscribe<app::InputDownSignal>(this, &InputHandler::OnInputDown);
}

void InputHandler::OnInputDown(const app::InputDownSignal& signal) {
    if (signal.GameObject.Get() != &gameObject()) return;
    const save::GameState state = _gameManager->GetCurrentState();
    // The same in-play rule as WorkerInputHandler::AcceptsTaps, but without its exception for the
    // tutorial window.
    const bool inPlay = (state == save::GameState::PreGameplay || state == save::GameState::Gameplay) &&
                        !_gamePauseManager->IsPaused();
    // A missing target or task manager is allowed: the tap is then ignored.
    if (!inPlay || _interactableTarget == nullptr || _taskTarget == nullptr || _taskManager == nullptr) return;
    if (_interactableTarget->IsInteractable()) _taskManager->TryPushFastTask(*_taskTarget);
}

}  // namespace level::workers
