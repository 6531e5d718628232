#pragma once
// Entering moves on every interactable standing on the object's waypoints.
// While the state keeps its interactable attached, the interactable itself
// stands there too and moves on with the others.
//
// The standing objects are taken before any of them moves, so one that
// steps off its waypoint meanwhile does not upset the walk over them.

#include "level/interactables/states/base/BaseState.h"

namespace platform::engine {
class Transform;
}

namespace level {

class IMovementProvider;
class IPathGraph;

class PaddockCowState : public BaseState {
public:
    using InjectBase = BaseState;
    // Both optional: only moving interactables bind a mover.
    void Construct(IPathGraph* pathGraph, IMovementProvider* movementProvider);

    void Enter() override;

private:
    IPathGraph* _pathGraph = nullptr;
    platform::engine::Transform* _transform = nullptr;
    IMovementProvider* _movementProvider = nullptr;
};

}  // namespace level
