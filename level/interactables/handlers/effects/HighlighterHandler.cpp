/*
 * Spends an idle wait frame by frame and asks the controller to highlight the object when it runs
 * out. Signal callbacks and Tick share _timeout: the callbacks redraw it through ResetTimer, and
 * Tick lowers it only when its chain of checks lets it through. The task callbacks also keep
 * _isTaskCreated, which holds the countdown while the object has a task.
 */
#include "level/interactables/handlers/effects/HighlighterHandler.h"

#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IPlayerNotifyController.h"
#include "level/interactables/states/base/IState.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

namespace level {

namespace {
bool Targets(const std::shared_ptr<Task>& task, StateController& controller) {
    return task != nullptr && task->IsTarget(controller);
}
}  // namespace

HighlighterHandler::HighlighterHandler(app::GamePauseManager* gamePauseManager,
                                       platform::di::Lazy<StateController> stateController,
                                       platform::signals::SignalBus& signalBus)
    : _gamePauseManager(gamePauseManager), _stateController(stateController), _signalBus(signalBus) {
    // The callbacks capture this, so the handler must outlive its subscriptions, which Dispose
    // clears.
    _subscriptions.Add<InteractionFinishedSignal>(_signalBus, [this](const InteractionFinishedSignal&) { ResetTimer(); });
    _subscriptions.Add<StateChangedSignal>(_signalBus, [this](const StateChangedSignal&) { ResetTimer(); });
    _subscriptions.Add<AviabilityChangedSignal>(_signalBus, [this](const AviabilityChangedSignal&) { ResetTimer(); });
    _subscriptions.Add<app::GameStateChangedSignalPtr>(
        _signalBus, [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
    _subscriptions.Add<TaskCreatedSignal>(_signalBus, [this](const TaskCreatedSignal& signal) { OnTaskCreated(signal); });
    _subscriptions.Add<TaskRemovedSignal>(_signalBus, [this](const TaskRemovedSignal& signal) { OnTaskRemoved(signal); });
}

void HighlighterHandler::Dispose() { _subscriptions.Clear(); }

// One qualifying state is enough. A state that is no IPlayerNotifyController counts like one with
// null settings, so Tick gets to run and log it; an empty list gives false.
bool HighlighterHandler::NeedsTick(const std::vector<IState*>& states) {
    for (IState* state : states) {
        auto* notify = dynamic_cast<IPlayerNotifyController*>(state);
        const HighlightSettings* settings = notify != nullptr ? notify->GetHighlightSettings() : nullptr;
        if (settings == nullptr || settings->Enabled) return true;
    }
    return false;
}

// A missing interface leaves its pointer null: a null _notify leads Tick to the missing-settings
// branch, a null _target stops the countdown. The three fields must change together, as the casts
// hold only for the state in _state.
void HighlighterHandler::Follow(IState* state) {
    _state = state;
    _notify = dynamic_cast<IPlayerNotifyController*>(state);
    _target = dynamic_cast<IInteractableTarget*>(state);
}

void HighlighterHandler::Tick() {
    StateController& controller = *_stateController;
    IState* state = controller.CurrentState();
    if (state == nullptr) return;  // past its last state, about to go
    if (state != _state) Follow(state);
    const HighlightSettings* settings = _notify != nullptr ? _notify->GetHighlightSettings() : nullptr;
    if (settings == nullptr) {
        // The flag is not lowered again, so several states without settings still give one error,
        // not one per frame.
        if (!_reportedMissingSettings) {
            _reportedMissingSettings = true;
            core::LogSystem::Error("[HighlighterHandler] Current state has no highlight settings: " +
                                   core::GameObjectExtensions::GetScenePath(controller.gameObject()));
        }
        return;
    }
    if (!settings->Enabled) return;
    if (_gamePauseManager == nullptr || _gamePauseManager->IsPaused()) return;
    if (_isTaskCreated || _target == nullptr || !_target->IsInteractable() || !controller.IsAvailable()) return;
    // The test comes before the subtraction, so the highlight falls on the tick after the wait
    // drops below zero. With 0.05 left and frames of 0.1, one tick leaves -0.05 and the next
    // highlights. Without the redraw, each later tick would highlight again.
    if (_timeout < 0.0f) {
        controller.NotifyHighlightEntity();
        ResetTimer();
        return;
    }
    _timeout -= platform::engine::Time::deltaTime();
}

// Without settings the old wait stays in place.
void HighlighterHandler::ResetTimer() {
    const HighlightSettings* settings = _stateController->GetHighlightSettings();
    if (settings != nullptr) _timeout = settings->GetRandomTime();
}

void HighlighterHandler::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (Targets(signal.Task, *_stateController)) _isTaskCreated = true;
}

void HighlighterHandler::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (!Targets(signal.Task, *_stateController)) return;
    // The redraw gives the object a whole new wait, not the rest left over from before the task.
    _isTaskCreated = false;
    ResetTimer();
}

void HighlighterHandler::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal != nullptr && signal->NewGameState == save::GameState::PreGameplay) ResetTimer();
}

}  // namespace level
