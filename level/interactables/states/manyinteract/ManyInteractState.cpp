/*
 * Counts a worker's start and the player's taps in one counter and reports it to the tap bar.
 * OnInteractionStarted opens the Process phase, Tap raises the count in that phase only, and Tick
 * sends the bar its progress until the phase changes.
 */
#include "level/interactables/states/manyinteract/ManyInteractState.h"

#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/workers/TapableBarSignals.h"

namespace level {

// Without a balance record the threshold is 0, so the first tap after the start already completes
// the state.
float ManyInteractState::Threshold() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0.0f;
}

void ManyInteractState::Enter() {
    BaseState::Enter();
    ResetState();
}

void ManyInteractState::ResetState() {
    _state = EState::None;
    _processInteract = 0;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::TapableBarStopedSignal{this});
}

void ManyInteractState::OnInteractionStarted() {
    BaseState::OnInteractionStarted();
    ++_processInteract;
    if (_signalBus != nullptr) {
        _signalBus->TryFire(ui::TapableBarStartedSignal{this, _processInteract, ThresholdMarks()});
    }
    _state = EState::Process;
}

void ManyInteractState::Tap() {
    if (_state != EState::Process) return;
    _isTap = true;
    ++_processInteract;
    // The comparison is strict and the worker's start counts as 1. With a threshold of 5, the taps
    // bring the count to 2, 3, 4, 5 and 6, and the fifth tap completes.
    if (Threshold() < static_cast<float>(_processInteract)) {
        _state = EState::Complete;
        if (_signalBus != nullptr) _signalBus->TryFire(ui::TapableBarUpdatedSignal{this, 1, 0});
    }
}

// Reads and clears the flag in one go, so several taps between two asks are reported as one.
bool ManyInteractState::Tapping() {
    const bool tap = _isTap;
    _isTap = false;
    return tap;
}

void ManyInteractState::OnInteractionFinished(int multiplier) {
    Jump();
    BaseState::OnInteractionFinished(multiplier);
    if (_signalBus != nullptr) _signalBus->TryFire(ui::TapableBarStopedSignal{this});
}

void ManyInteractState::Tick() {
    if (_state == EState::Process && _signalBus != nullptr) {
        _signalBus->TryFire(ui::TapableBarUpdatedSignal{this, _processInteract, ThresholdMarks()});
    }
}

}  // namespace level
