/*
 * Switches between resting and the timed last state through one method, SelectNextState. On the
 * way in it loads _timeout and starts the bar; Tick drains _timeout and calls it again, which
 * stops the bar and goes back to state 0. Apart from this cycle, a block flag set through the
 * provider interface turns off tapping, hint, outline and bonus use.
 */
#include "level/interactables/kinds/buttons/SelectStateController.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/kinds/BonusRecheck.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/producing/ProducingSignals.h"

namespace level {

void SelectStateController::Blocked() {
    _isBlocked = true;
    _signalBus->Fire(StateChangedSignal{});
}

bool SelectStateController::IsBlocked() {
    // The last two states count as blocked whatever the flag says: with four states, indexes 2 and
    // 3. Before them the task manager's duplicate check decides, and without a manager the answer
    // is false.
    if (_isBlocked || _currentState >= GetStatesCount() - 2) return true;
    return _taskManager != nullptr && !_taskManager->CheckTaskNotDuplicated(*this);
}

bool SelectStateController::IsInteractable() { return StateController::IsInteractable() && !_isBlocked; }
bool SelectStateController::IsShowingHint() { return StateController::IsShowingHint() && !_isBlocked; }
bool SelectStateController::IsShowingOutline() { return StateController::IsShowingOutline() && !_isBlocked; }
bool SelectStateController::IsAvailableBonus() { return StateController::IsAvailableBonus() && !_isBlocked; }

ResourceStacks SelectStateController::GetProvidedResourcesForDeadlockManager() {
    // State 1 is asked first, whatever the current index. With fewer than two states, no provider
    // there or an empty answer, the controller's own resources are returned.
    if (States.size() >= 2) {
        if (auto* provider = dynamic_cast<Game::Interfaces::IResourceProvider*>(States[1])) {
            ResourceStacks provided = provider->GetProvidedResources();
            if (!provided.empty()) return provided;
        }
    }
    return GetProvidedResources();
}

void SelectStateController::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    StateController::AppliedBooster(settings);
    if (settings.BoosterType == core::BoosterType::Acceleration && !settings.FloatParams.empty()) {
        // Scales how fast Tick drains the time: with 2, a state of 10 seconds lasts about 5. A
        // change during the working state takes effect from the next drain.
        _multiplier = settings.FloatParams.front();
    }
}

void SelectStateController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // Resolves to SelectNextState, so finished work in a resting state leads straight to the last
    // state, not to the next index.
    NextState();
    BonusRecheck::HammerAndFireworks(*_signalBus);
}

void SelectStateController::SelectNextState() {
    const int last = GetStatesCount() - 1;
    if (_currentState != last) {
        SetState(last);
        auto* state = dynamic_cast<BaseState*>(CurrentState());
        auto balance = state != nullptr ? state->GetBalanceSettings() : nullptr;
        // Without a state or balance the time is 0. Tick tests for below zero before it subtracts,
        // so the state then ends on the second tick, not the first.
        _timeout = balance != nullptr ? balance->InteractionTime : 0.0f;
        _signalBus->TryFire(ui::ProducingStartSignal{state, _multiplier, _timeout});
        return;
    }
    // Must come before SetState(0), while CurrentState is still the working state that the bar was
    // started for.
    _signalBus->TryFire(ui::ProducingStopSignal{dynamic_cast<BaseState*>(CurrentState())});
    SetState(0);
    _signalBus->TryFire(PathChangedSignal{});
}

void SelectStateController::Tick() {
    StateController::Tick();
    if (_currentState != GetStatesCount() - 1) return;
    if (_timeout < 0) NextState();
    // Also runs right after the step back to state 0; the leftover value does not matter, as the
    // next entry loads _timeout again.
    _timeout -= platform::engine::Time::deltaTime() * _multiplier;
}

}  // namespace level
