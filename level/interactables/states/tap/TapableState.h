#pragma once
// The plain tap state: a tap on it finishes it without a worker (the tap
// handler calls the controller's finish). While it is current an
// interaction with it counts as running.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class TapableState : public BaseState {
public:
    void Enter() override {
        BaseState::Enter();
        _isInteractaion = true;
    }
    void Exit() override {
        _isInteractaion = false;
        BaseState::Exit();
    }
};

}  // namespace level
