/*
 * Runs the countdown as a small state machine kept in _state. In a listed state, Tick takes Start
 * to Process, and CooldownTick counts _time down, enters PreComplete near the end and then calls
 * NextState, which leads back to Start. A task aimed at the object moves the countdown to Waiting
 * and its removal moves it back, while finished work sets Complete. Tick and the handlers rely on
 * two cached flags about the current state, so each state change must refresh them. CheckActive
 * runs beside this cycle and switches the object to Off and on again.
 */
#include "level/interactables/kinds/cooldown/CooldownStateController.h"

#include "app/flow/GameSignals.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/states/cooldown/CooldownState.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Time.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

void CooldownStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    CountdownForwardController::DescribeFields(fields);
    fields.Field("TurnOffIfNoConsumers", TurnOffIfNoConsumers);
    fields.Field("CooldownStates", CooldownStates);
    fields.Field("HideBarOnCooldownStates", HideBarOnCooldownStates);
    fields.Field("RandomTimeOffset", RandomTimeOffset);
}

void CooldownStateController::Initialize() {
    CountdownForwardController::Initialize();
    _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
        [this](const app::GameStateChangedSignalPtr& s) {
            if (s != nullptr) OnGameStateChanged(*s);
        });
    _taskCreated = _signalBus->Subscribe<TaskCreatedSignal>([this](const TaskCreatedSignal& s) { OnTaskCreated(s); });
    _taskRemoved = _signalBus->Subscribe<TaskRemovedSignal>([this](const TaskRemovedSignal& s) { OnTaskRemoved(s); });
    // NextState and SetState refresh the flags later; this call covers the state the object starts
    // in.
    UpdateFlags();
    // Read once and kept: IsConsumer compares against this list, so later changes to what the
    // states provide are not seen.
    _allProvidedResources = GetAllProvidedResources();
}

void CooldownStateController::UpdateFlags() {
    BaseState* state = CurrentBaseState();
    // Both flags can be set when a CooldownState is also listed. Tick tests _isCooldownState
    // first, so the state's own timer then wins.
    _isCooldownState = dynamic_cast<CooldownState*>(state) != nullptr;
    _isInCooldownList = state != nullptr && std::find(CooldownStates.begin(), CooldownStates.end(), state) !=
                                                CooldownStates.end();
}

bool CooldownStateController::IsBarHidden() const {
    BaseState* state = CurrentBaseState();
    return std::find(HideBarOnCooldownStates.begin(), HideBarOnCooldownStates.end(), state) !=
           HideBarOnCooldownStates.end();
}

float CooldownStateController::GetMaxTime() {
    auto balance = GetBalanceSettings();
    const float period = balance != nullptr ? balance->FloatParam0 : 0.0f;
    if (!RandomTimeOffset) return period;
    // A period of 10 gives a value from 8 to 12. Each call draws anew, so Tick keeps the result in
    // _maxTime instead of asking again.
    return period + platform::random::GlobalRandom::Get().Range(-0.2f * period, 0.2f * period);
}

void CooldownStateController::Tick() {
    if (!IsClockFrame()) return;
    if (_state != EState::Off) {
        // Names StateController instead of the direct base, so a Tick defined between the two
        // classes is passed over.
        StateController::Tick();
        if (_isCooldownState) {
            auto* state = StateAs<CooldownState>();
            if (state != nullptr && state->IsCompleted()) NextState();
        } else {
            // Only Start loads a new time. A countdown that resumes from Waiting comes back as
            // Process and keeps what was left.
            if (_isInCooldownList && _state == EState::Start) {
                _time = _maxTime = GetMaxTime();
                if (!IsBarHidden()) FireCooldownStart(_time, _time);
                _state = EState::Process;
            }
            CooldownTick();
        }
    }
    // Runs in Off as well, because this is how the object comes back on when a consumer appears.
    CheckActive();
}

void CooldownStateController::CooldownTick() {
    if (_state != EState::Process && _state != EState::PreComplete) return;
    // Time stands still while the object's sub-level is not the one shown.
    if (!IsOnShownSubLevel()) return;
    _time -= platform::engine::Time::deltaTime();
    if (_state == EState::PreComplete) {
        if (_time < 0) NextState();
    } else if (_maxTime != 0 ? _time / _maxTime < 0.2f : _time < 0) {
        _state = EState::PreComplete;
        Warn();
    }
}

bool CooldownStateController::IsConsumer(StateController& controller) const {
    auto balance = controller.GetBalanceSettings();
    if (balance == nullptr) return false;
    // Every provided stack needs an equal entry in the cost; one match among several is not
    // enough. If nothing is provided, any controller with a balance counts as a consumer.
    return std::all_of(_allProvidedResources.begin(), _allProvidedResources.end(), [&](const ResourceStack& given) {
        return std::any_of(balance->Cost.begin(), balance->Cost.end(),
                           [&](const ResourceStack& cost) { return cost == given; });
    });
}

void CooldownStateController::CheckActive() {
    if (!TurnOffIfNoConsumers || _interactableManager == nullptr) return;
    bool anyConsumer = false;
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(target);
        if (controller != nullptr && IsConsumer(*controller)) {
            anyConsumer = true;
            break;
        }
    }
    if (_state == EState::Off) {
        if (!anyConsumer) return;
        _state = EState::Start;
        // Switching off moved the object to state 0, so the current state is the one whose flag
        // was cleared.
        if (BaseState* state = CurrentBaseState()) state->Interactable = true;
        return;
    }
    if (anyConsumer) return;
    FireCooldownStop();
    if (!States.empty()) {
        if (auto* first = dynamic_cast<BaseState*>(States[0])) first->Interactable = false;
    }
    SetState(0);
    _signalBus->TryFire(fx::OutlineUpdatedSignal{this});
    // Must come after SetState, which leaves _state at Start and would undo it.
    _state = EState::Off;
}

void CooldownStateController::NextState() {
    // While off, the object cannot be stepped on; CheckActive has to switch it on first.
    if (_state == EState::Off) return;
    StopJolting();
    StopPrecompleteAudio();
    // Checked before the step, so the state being left decides about the bar, not the one being
    // entered.
    if (!IsBarHidden()) FireCooldownStop();
    CountdownForwardController::NextState();
    // Start makes the next Tick load a fresh time if the new state is in the list.
    _state = EState::Start;
    UpdateFlags();
}

void CooldownStateController::SetState(int stateIndex) {
    StopJolting();
    StopPrecompleteAudio();
    FireCooldownStop();
    CountdownForwardController::SetState(stateIndex);
    // Set whatever _state was before, Off included, so a caller that wants another value must
    // assign it afterwards.
    _state = EState::Start;
    UpdateFlags();
}

void CooldownStateController::OnTaskCreated(const TaskCreatedSignal& signal) {
    // Only a running countdown can be held. In Start, Complete or Off a new task changes nothing
    // here.
    if (_isCooldownState || (_state != EState::Process && _state != EState::PreComplete)) return;
    if (signal.Task == nullptr || &signal.Task->GetTarget() != static_cast<ITaskTarget*>(this)) return;
    // CooldownTick returns early in Waiting, so _time keeps the remaining seconds until the task
    // is removed.
    _state = EState::Waiting;
    StopJolting();
    FireCooldownStop();
}

void CooldownStateController::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (_isCooldownState || _state != EState::Waiting) return;
    if (signal.Task == nullptr || &signal.Task->GetTarget() != static_cast<ITaskTarget*>(this)) return;
    // Goes to Process even if the task came during PreComplete. With less than a fifth left, the
    // next counted tick enters PreComplete and warns again.
    _state = EState::Process;
    FireCooldownStart(_time, _maxTime);
}

void CooldownStateController::OnInteractionStarted() {
    CountdownForwardController::OnInteractionStarted();
    if (!_isCooldownState) StopPrecompleteAudio();
}

void CooldownStateController::OnInteractionFinished(int multiplier) {
    if (_isCooldownState) {
        if (auto* target = StateAs<IInteractableTarget>()) target->OnInteractionFinished(multiplier);
        // Sent before SafeDestroy, since the signal carries a pointer to this object. The base
        // handler is not called on this path.
        _signalBus->Fire(InteractionFinishedGlobalSignal{this});
        SendFsmEvent("COOLDOWN_FINISHED");
        SafeDestroy();
        return;
    }
    if (_isInCooldownList) {
        // Tick neither loads nor counts time in Complete, and a task removed afterwards does not
        // resume the countdown, as OnTaskRemoved asks for Waiting. Set before the base handler, so
        // that a step made there can still put _state back to Start.
        _state = EState::Complete;
        StopJolting();
        FireCooldownStop();
    }
    CountdownForwardController::OnInteractionFinished(multiplier);
}

bool CooldownStateController::IsPathWillUnblocked() {
    return _isCooldownState || CountdownForwardController::IsPathWillUnblocked();
}

void CooldownStateController::OnGameStateChanged(const app::GameStateChangedSignal& signal) {
    // Applies on leaving Gameplay, whatever the new game state is.
    if (!_isCooldownState && signal.OldGameState == save::GameState::Gameplay) StopPrecompleteAudio();
}

void CooldownStateController::OnDestroyed() {
    // The handlers capture this object, so the subscriptions end before the base class tears down.
    _gameStateChanged.Reset();
    _taskCreated.Reset();
    _taskRemoved.Reset();
    CountdownForwardController::OnDestroyed();
}

}  // namespace level
