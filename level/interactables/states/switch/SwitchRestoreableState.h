#pragma once
// A state whose tap asks the player which resource to restore. Until the
// restore choice exists, a tap only counts.

#include "level/interactables/providers/ITapable.h"
#include "level/interactables/states/base/BaseState.h"

namespace level {

class SwitchRestoreableState : public BaseState, public ITapable {
public:
    void Tap() override { ++_taps; }
    int TapCount() const { return _taps; }

private:
    int _taps = 0;
};

}  // namespace level
