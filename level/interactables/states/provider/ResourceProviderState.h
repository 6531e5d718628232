#pragma once
// A state that gives its balance Give on a timer of FloatParam0 seconds,
// counted by Tick and restarted when it runs out. GetLastTime answers the
// seconds until the next give, or the largest float while the object is
// frozen (the timer stands still then). A stand-in: the give itself is the
// states' own work, not done here.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class ResourceProviderState : public BaseState {
public:
    void Enter() override;
    void Tick() override;
    virtual float GetLastTime();

protected:
    float _timeout = 0;
};

}  // namespace level
