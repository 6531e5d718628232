#pragma once
// Cycles the object through a loop of states (CooldownStates), each held for
// a random time between its MinCooldown and MaxCooldown, until the player
// catches it in one of them: a finished work on a loop state stops the loop
// for good and removes the object (or, for an effect-per-tap state, leaves
// it there until it steps past the loop). Tasks, started works and game-state
// changes do not pause the loop; only clock frames and the shown sub-level
// run it.

#include "level/interactables/kinds/cooldown/CountdownForwardController.h"

#include <vector>

namespace level {

struct LoopSettings {
    BaseState* State = nullptr;
    float MinCooldown = 0;
    float MaxCooldown = 0;
    bool IsNeedCooldownBar = false;
};

class LoopManyTapStateController : public CountdownForwardController {
public:
    enum class EState : int { Start = 0, Waiting = 1, Process = 2, PreComplete = 3, Complete = 4 };

    // Designer: the loop, in order.
    std::vector<LoopSettings> CooldownStates;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    void NextState() override;
    void SetState(int stateIndex) override;
    void OnInteractionFinished(int multiplier) override;

    float GetMaxTime();
    EState GetState() const { return _state; }
    bool IsLoopActive() const { return _isLoopActive; }
    int GetCurrentLoopElement() const { return _currentLoopElement; }

protected:
    void Tick() override;

private:
    void CooldownTick();
    void UpdateFlag();
    // The index in States of the entry's state; -1 when it is not one of them.
    int IndexOf(const LoopSettings& entry) const;
    bool CurrentEntryShowsBar() const;

    EState _state = EState::Start;
    int _currentLoopElement = 0;
    bool _isCooldownState = false;
    bool _isLoopActive = false;
};

}  // namespace level
