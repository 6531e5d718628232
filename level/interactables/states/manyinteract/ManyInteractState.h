#pragma once
// A state worked by a worker and the player together: the worker's fast
// interaction starts it (count 1) and runs until IsEndInteraction; each of
// the player's taps while it counts (Tap) adds one, and once the count
// exceeds the balance's FloatParam0 it is complete. The many-interact
// controller then finishes the interaction and moves on, or resets a run
// that ended without completing.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class ManyInteractState : public BaseState {
public:
    enum class EState : int { None = 0, Process = 1, Fail = 2, Complete = 3 };

    void Enter() override;
    void Tick() override;
    void OnInteractionStarted() override;
    void OnInteractionProcessed(std::string_view eventName) override { (void)eventName; }
    void OnInteractionFinished(int multiplier) override;

    // A tap of the player; counts only while the state counts.
    virtual void Tap();
    // Whether a tap arrived since the last ask; asking clears it.
    bool Tapping();
    bool IsStarted() const { return _state == EState::Process; }
    bool IsCompleted() const { return _state == EState::Complete; }
    bool IsEndInteraction() const { return _state == EState::Fail || _state == EState::Complete; }
    // Phase None, count 0, bar gone.
    virtual void ResetState();

    int TapCount() const { return _processInteract; }
    EState GetState() const { return _state; }

protected:
    float Threshold();
    int ThresholdMarks() { return static_cast<int>(Threshold()); }

    EState _state = EState::None;
    int _processInteract = 0;
    bool _isTap = false;
};

}  // namespace level
