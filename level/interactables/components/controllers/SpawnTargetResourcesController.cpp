/*
 * Overrides the forward step so that only one of several alternative states is visited for the
 * wanted resource. NextState first handles leaving the alternatives, then ordinary steps, and only
 * then searches the pairs in list order. The IsComplete marks carry over between calls, so a pair
 * once used is passed over later.
 */
#include "level/interactables/components/controllers/SpawnTargetResourcesController.h"

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/FieldVisitor.h"

#include <algorithm>

namespace level {

// Both pointers are compared as IState, the type States is searched by; unset pairs never match.
bool SpawnTargetResourcesController::IsPairState(const IState* state) const {
    if (state == nullptr) return false;
    return std::any_of(SpawnResourcesPairs.begin(), SpawnResourcesPairs.end(),
                       [state](const StateResourceDependencyPair& pair) {
                           return pair.State != nullptr && static_cast<const IState*>(pair.State) == state;
                       });
}

void SpawnTargetResourcesController::NextState() {
    // Tested before the current state, so the state right after a pair state leaves the block even
    // if it is a pair state itself. With pair state 1, current 2 and FirstNonChoosableState 5, the
    // step goes from 2 to 5.
    if (_currentState > 0 && _currentState - 1 < static_cast<int>(States.size()) &&
        IsPairState(States[_currentState - 1])) {
        SetState(FirstNonChoosableState);
        return;
    }
    if (IsPairState(CurrentState()) || FirstNonChoosableState < _currentState) {
        ForwardStateController::NextState();
        return;
    }
    for (StateResourceDependencyPair& pair : SpawnResourcesPairs) {
        // The first open match in list order wins: with pairs for another resource, for the target
        // but complete, and for the target and open, the third is taken.
        if (pair.ResourceType != TargetResource || pair.IsComplete) continue;
        // An open match without a state ends the search, and the step goes to
        // FirstNonChoosableState.
        if (pair.State == nullptr) break;
        auto it = std::find(States.begin(), States.end(), static_cast<IState*>(pair.State));
        if (it != States.end()) SetState(static_cast<int>(it - States.begin()));
        pair.IsComplete = true;
        return;
    }
    SetState(FirstNonChoosableState);
}

void DescribeFields(platform::engine::FieldVisitor& fields, SpawnTargetResourcesController::StateResourceDependencyPair& record) {
    fields.Field("State", record.State);
    fields.Field("ResourceType", record.ResourceType);
    fields.Field("IsComplete", record.IsComplete);
}

void SpawnTargetResourcesController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ForwardStateController::DescribeFields(fields);
    fields.Field("SpawnResourcesPairs", SpawnResourcesPairs);
    fields.Field("FirstNonChoosableState", FirstNonChoosableState);
    fields.Field("TargetResource", TargetResource);
}

}  // namespace level
