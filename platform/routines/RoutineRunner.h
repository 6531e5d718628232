#pragma once
// A component that runs routines for others: add it to a scene object (the
// game's shared runner is one, on an object kept across scene switches) and
// start plain classes' routines on it. It is their owner: they follow the
// rules of Routines.h with this component as the owner, so they stop with its
// object and, when started with RoutineLifetime::UntilDeactivated, with its
// deactivation. Stop, StopAll and IsRunning only see routines started on this
// runner.

#include "platform/engine/objects/Behaviour.h"
#include "platform/routines/Routines.h"

namespace platform::routines {

class RoutineRunner : public platform::engine::Behaviour {
public:
    RoutineRunner() = default;
    // Copies (Instantiate) start with no routines.
    RoutineRunner(const RoutineRunner& other) : Behaviour(other) {}

    RoutineHandle StartRoutine(Routine routine, RoutineLifetime lifetime = RoutineLifetime::UntilDestroyed);
    // Returns whether a routine of this runner was stopped.
    bool StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRunning(const RoutineHandle& handle) const;
};

}  // namespace platform::routines
