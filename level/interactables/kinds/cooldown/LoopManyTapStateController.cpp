/*
 * Runs the loop as a small state machine driven by Tick. Start draws a time and shows the bar,
 * Process counts down, PreComplete warns, and NextState moves to the next entry and returns to
 * Start. _currentLoopElement is the position in CooldownStates, separate from the index in States,
 * and _isCooldownState caches whether the current state belongs to the loop. Once an interaction
 * finishes on a loop state, _isLoopActive stays false and the countdown no longer advances.
 */
#include "level/interactables/kinds/cooldown/LoopManyTapStateController.h"

#include "level/interactables/states/manytap/EffectForeachTapState.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Time.h"
#include "platform/random/Random.h"

#include <algorithm>

namespace level {

void LoopManyTapStateController::Initialize() {
    CountdownForwardController::Initialize();
    UpdateFlag();
    _isLoopActive = !CooldownStates.empty();
}

// Must run after each change of state, since Tick and OnInteractionFinished rely on the cached
// flag.
void LoopManyTapStateController::UpdateFlag() {
    BaseState* state = CurrentBaseState();
    _isCooldownState = state != nullptr && std::any_of(CooldownStates.begin(), CooldownStates.end(),
                                                       [state](const LoopSettings& e) { return e.State == state; });
}

int LoopManyTapStateController::IndexOf(const LoopSettings& entry) const {
    for (int i = 0; i < static_cast<int>(States.size()); ++i) {
        if (entry.State != nullptr && dynamic_cast<BaseState*>(States[i]) == entry.State) return i;
    }
    return -1;
}

bool LoopManyTapStateController::CurrentEntryShowsBar() const {
    return _currentLoopElement < static_cast<int>(CooldownStates.size()) &&
           CooldownStates[_currentLoopElement].IsNeedCooldownBar;
}

// Each call draws a new random time, so Tick calls it once per state and keeps the result. If a
// state is listed twice, the first entry's range is used; outside the loop the result is 0.
float LoopManyTapStateController::GetMaxTime() {
    BaseState* state = CurrentBaseState();
    for (const LoopSettings& entry : CooldownStates) {
        if (entry.State == state) return platform::random::GlobalRandom::Get().Range(entry.MinCooldown, entry.MaxCooldown);
    }
    return 0;
}

void LoopManyTapStateController::Tick() {
    if (!IsClockFrame()) return;
    StateController::Tick();
    if (!_isCooldownState) return;
    if (_state == EState::Start) {
        _time = _maxTime = GetMaxTime();
        if (CurrentEntryShowsBar()) FireCooldownStart(_time, _time);
        _state = EState::Process;
    }
    // Off the shown sub-level the remaining time is kept, not reset, and counts on from there
    // later.
    if (IsOnShownSubLevel() && _isLoopActive) {
        _time -= platform::engine::Time::deltaTime();
        CooldownTick();
    }
}

void LoopManyTapStateController::CooldownTick() {
    if (_state == EState::PreComplete) {
        if (_time < 0) NextState();
        return;
    }
    // The warning starts in the last fifth of the time: with _maxTime 10 it comes once _time drops
    // below 2. A zero _maxTime would make the division meaningless, so then the test is simply
    // _time below 0.
    if (_state != EState::Process || !(_maxTime != 0 ? _time / _maxTime < 0.2f : _time < 0)) return;
    // The player is tapping an effect-per-tap state: the warning waits. Its
    // interacting flag is set from its entry on, so the taps counted decide.
    auto* tapping = StateAs<EffectForeachTapState>();
    // Without PreComplete the clock cannot call NextState, so a state with counted taps is also
    // held past its time.
    if (tapping != nullptr && tapping->GetProcessInteractCount() > 0) return;
    _state = EState::PreComplete;
    Warn();
}

void LoopManyTapStateController::NextState() {
    // Jolting, tap reset and the bar's stop signal all address the state being left, so they come
    // before the switch.
    StopJolting();
    if (auto* manyTap = StateAs<ManyTapState>()) manyTap->ResetState();
    StopPrecompleteAudio();
    if (CurrentEntryShowsBar()) FireCooldownStop();
    const int count = static_cast<int>(CooldownStates.size());
    if (_isLoopActive) {
        // Wraps to the first entry: with three entries, 2 leads to (2 + 1) % 3 = 0. An active loop
        // implies a non-empty list, so count is not zero here.
        _currentLoopElement = (_currentLoopElement + 1) % count;
        StateController::SetState(IndexOf(CooldownStates[_currentLoopElement]));
    } else if (_isCooldownState && count > 0) {
        // A stopped loop is left by going to the state after its last entry: if that entry's state
        // is States[2], the next index is 3.
        StateController::SetState(IndexOf(CooldownStates.back()) + 1);
    } else {
        CountdownForwardController::NextState();
    }
    _state = EState::Start;
    UpdateFlag();
}

void LoopManyTapStateController::SetState(int stateIndex) {
    StopJolting();
    StopPrecompleteAudio();
    // Sent whether or not the current entry shows a bar, unlike in NextState.
    FireCooldownStop();
    CountdownForwardController::SetState(stateIndex);
    _state = EState::Start;
    UpdateFlag();
}

void LoopManyTapStateController::OnInteractionFinished(int multiplier) {
    if (_isCooldownState) {
        _isLoopActive = false;
        if (auto* effect = StateAs<EffectForeachTapState>()) {
            // This state keeps the object alive: no COOLDOWN_FINISHED event and no SafeDestroy
            // follow.
            effect->OnInteractionFinished(multiplier);
            return;
        }
        if (auto* target = StateAs<IInteractableTarget>()) target->OnInteractionFinished(multiplier);
        SendFsmEvent("COOLDOWN_FINISHED");
        SafeDestroy();
        return;
    }
    _state = EState::Complete;
    StopJolting();
    FireCooldownStop();
    CountdownForwardController::OnInteractionFinished(multiplier);
}

void DescribeFields(platform::engine::FieldVisitor& fields, LoopSettings& record) {
    fields.Field("State", record.State);
    fields.Field("MinCooldown", record.MinCooldown);
    fields.Field("MaxCooldown", record.MaxCooldown);
    fields.Field("IsNeedCooldownBar", record.IsNeedCooldownBar);
}

void LoopManyTapStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    CountdownForwardController::DescribeFields(fields);
    fields.Field("CooldownStates", CooldownStates);
}

}  // namespace level
