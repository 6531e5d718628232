#pragma once
// A staircase that opens once the goal targets of its sub-level are done:
// until every one of them is in its last state it cannot be tapped (taps go
// to StaircaseBlockedHandler); on each path change it checks again, jumps
// and announces itself when open. Otherwise it is a StaircaseState.
//
// Protocol: Enter collects the targets and subscribes; the subscriptions
// last until another sub-level is shown (Exit keeps them).

#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/workers/teleports/StaircaseState.h"

#include <vector>

namespace level {

class StateController;
struct PathChangedSignal;
struct SubLevelChangedSignal;

class StaircaseBlockedState : public StaircaseState {
public:
    using InjectBase = StaircaseState;

    StaircaseBlockedState() = default;
    StaircaseBlockedState(const StaircaseBlockedState& other) : StaircaseState(other) {}

    void Construct(InteractableManager* interactableManager, GoalManager* goalManager);

    void Enter() override;

protected:
    void OnDestroy() override;

private:
    bool AllDone() const;
    void OnPathChanged(const PathChangedSignal& signal);
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);
    void Unsubscribe();

    InteractableManager* _interactableManager = nullptr;
    GoalManager* _goalManager = nullptr;
    std::vector<platform::engine::ObjectRef<StateController>> _stateControllers;
    bool _subscribed = false;
};

}  // namespace level
