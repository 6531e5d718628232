/*
 * Limits a cycling many-tap object by a count of the resources the level can still provide.
 * CountResources sets that count on entering PreGameplay, and the interaction, hint and outline
 * checks all need it above 0. NextState closes a cycle by firing a reset signal, and the handler
 * subscribed in Initialize lowers the count, so the firing object has no decrement of its own.
 * NextState also arms the timer that Tick runs down to call NextState again.
 */
#include "level/interactables/kinds/incubator/IncubatorController.h"

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

void IncubatorController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ManyTapController::DescribeFields(fields);
    fields.Field("Timeout", Timeout);
    fields.Field("TargetState", TargetState);
}

void IncubatorController::Initialize() {
    ManyTapController::Initialize();
    _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
        if (s != nullptr && s->NewGameState == save::GameState::PreGameplay) CountResources();
    });
    _reset = _signalBus->Subscribe<IncubatorResetSignal>([this] {
        // Runs for a reset fired by any incubator on the bus, this one included, so their counts
        // fall together.
        --_countRes;
        _signalBus->Fire(StateChangedSignal{});
    });
}

void IncubatorController::CountResources() {
    std::vector<EResourceType> targets;
    auto* first = States.empty() ? nullptr : dynamic_cast<BaseState*>(States[0]);
    auto balance = first != nullptr ? first->GetBalanceSettings() : nullptr;
    if (balance != nullptr) {
        for (const ResourceStack& stack : balance->Cost) targets.push_back(stack.ResourceType);
    }
    // Tests membership only, so a type listed twice in the cost does not count a provider's stack
    // twice. With a cost of one type and providers giving 3 and 2 of it, the count is 5.
    auto isTarget = [&](const ResourceStack& s) {
        return std::find(targets.begin(), targets.end(), s.ResourceType) != targets.end();
    };
    _countRes = 0;
    if (targets.empty() || _interactableManager == nullptr) return;
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(target);
        if (controller == nullptr) continue;
        for (const ResourceStack& stack : controller->GetAllProvidedResources()) {
            if (isTarget(stack)) _countRes += stack.ResourceCount;
        }
    }
}

void IncubatorController::NextState() {
    // Must be read before the base call, which moves the state on.
    const bool wasPreLast = IsPreLastState();
    ManyTapController::NextState();
    if (wasPreLast) {
        _signalBus->Fire(IncubatorResetSignal{});
        // A finished cycle goes back to state 0 and returns early, so neither the path signal
        // below nor the timer is reached.
        SetState(0);
        return;
    }
    _signalBus->TryFire(PathChangedSignal{});
    if (_currentState == TargetState) {
        _timeout = Timeout;
        _elapsed = 0;
    }
}

void IncubatorController::Tick() {
    ManyTapController::Tick();
    if (_gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    if (_gamePauseManager == nullptr || _gamePauseManager->IsPaused() || _timeout <= 0) return;
    _elapsed += platform::engine::Time::deltaTime();
    // Decimal seconds are not exact in floats (1.55 s is not 31 frames of
    // 0.05 s); a hundredth of a millisecond, far below any frame, absorbs that.
    constexpr double kRounding = 1e-5;
    if (_elapsed + kRounding < _timeout) return;
    // Cleared before NextState, because that call may arm the timer again and a later clear would
    // wipe the new value.
    _timeout = 0;
    NextState();
}

bool IncubatorController::IsInteractable() { return ManyTapController::IsInteractable() && _countRes > 0; }
bool IncubatorController::IsShowingHint() { return ManyTapController::IsShowingHint() && _countRes > 0; }
bool IncubatorController::IsShowingOutline() {
    // The outline is also limited to state 0, unlike the hint.
    return ManyTapController::IsShowingOutline() && _countRes > 0 && _currentState == 0;
}

void IncubatorController::OnDestroyed() {
    // Both callbacks capture this object, so the subscriptions end before the base teardown.
    _gameStateChanged.Reset();
    _reset.Reset();
    ManyTapController::OnDestroyed();
}

}  // namespace level
