#pragma once
// A state that plays its Finish clip when left and freezes its skeletal
// animation where it stands; entering it again replays the animation from
// the start. Its work beats make a tween jump only.

#include "level/interactables/states/base/BaseState.h"

namespace platform::anim {
class TrackEntry;
}

namespace level {

class BaseStateWithExitSound : public BaseState {
public:
    void Init() override;
    void Enter() override;
    void Exit() override;
    void Jump() override;

protected:
    platform::anim::TrackEntry* _trackEntry = nullptr;
};

}  // namespace level
