#pragma once
// The ordered states of an interactable, as its states and handlers step
// them.

#include <vector>

namespace level {

class IState;

class IStateController {
public:
    virtual ~IStateController() = default;
    // nullptr when there is no current state.
    virtual IState* GetCurrentState() = 0;
    virtual const std::vector<IState*>& GetStates() = 0;
    virtual bool IsSpotState() = 0;
    virtual bool IsLastState() = 0;
    virtual bool IsPreLastState() = 0;
    // Out of range, or the current index: nothing.
    virtual void SetState(int stateIndex) = 0;
    virtual void NextState() = 0;
    // The state before `relative`; nullptr for the first or an unknown one.
    virtual IState* GetPreviousState(IState* relative) = 0;
};

}  // namespace level
