#pragma once
// A timed state with its own countdown of the balance's FloatParam0 seconds
// (from Enter), counted by Tick; IsCompleted once it has run out.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class CooldownState : public BaseState {
public:
    void Enter() override;
    void Tick() override;
    bool IsCompleted() const { return _isCompleted; }
    float GetTimeLeft() const { return _timeLeft; }

protected:
    float _timeLeft = 0;
    bool _isCompleted = false;
};

}  // namespace level
