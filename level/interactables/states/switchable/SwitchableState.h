#pragma once
// A state of a two-position object: on entry it records its position, on
// exit it returns there. Attach and Detach set and clear its path
// attachment; Moving (ignored while a move runs) slides the object to
// NextStatePosition over the balance InteractionTime plus 0.001 s and then
// puts it back at the recorded position.

#include "level/interactables/states/base/BaseState.h"
#include "platform/tween/Tween.h"

namespace level {

class SwitchableState : public BaseState {
public:
    platform::engine::Vector3 NextStatePosition;

    void Enter() override;
    void Exit() override;
    void Attach() { PathSettings.Attached = true; }
    void Detach() { PathSettings.Attached = false; }
    void Moving();
    bool IsMoving() const { return _move.IsActive(); }

private:
    platform::engine::Vector3 _recordedPosition;
    platform::tween::Tween _move;
};

}  // namespace level
