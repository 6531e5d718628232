#pragma once
// A forward controller with a block of choosable states: standing before the
// block it jumps to the first open pair whose resource is the one a tap
// state elsewhere asks for (TargetResource), marks that pair complete, and
// after the chosen state continues behind the block (FirstNonChoosableState).

#include "level/interactables/forward/ForwardStateController.h"
#include "level/tasks/records/EResourceType.h"

#include <vector>

namespace level {

class BaseState;

class SpawnTargetResourcesController : public ForwardStateController {
public:
    struct StateResourceDependencyPair {
        BaseState* State = nullptr;
        EResourceType ResourceType{};
        bool IsComplete = false;
    };

    std::vector<StateResourceDependencyPair> SpawnResourcesPairs;
    int FirstNonChoosableState = 0;
    EResourceType TargetResource{};

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void NextState() override;

private:
    bool IsPairState(const IState* state) const;
};

}  // namespace level
