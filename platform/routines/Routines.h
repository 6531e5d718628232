#pragma once
// Starting and stopping routines on any Behaviour (its owner).
//
//   RoutineHandle handle = StartRoutine(*this, FadeOut(), RoutineLifetime::UntilDeactivated);
//   ...
//   StopRoutine(handle);
//
// Protocol:
// - StartRoutine runs the routine at once, up to its first suspension, and
//   returns its handle (a routine that ends there is no longer running). After
//   that the owner's Host resumes it in FramePhase::Routines (EndOfFrame for
//   WaitForEndOfFrame), routines in the order they were started; one started
//   during a pass is first resumed in the next one.
// - A routine stops when it returns, when it is stopped, when its owner's
//   object is destroyed (its frame is freed then, from the object's
//   OnDestroying callbacks, while the object still exists), when the owner
//   component is destroyed or is about to be, and, with
//   RoutineLifetime::UntilDeactivated, when the owner stops being active and
//   enabled. Nothing of a stopped routine runs again. A routine stopped while
//   it runs (it stops itself, or destroys its owner) goes on to its next
//   suspension and is freed there.
// - Refused starts log a warning naming the owner and return an empty handle
//   (the routine is dropped without running): an owner being destroyed, or
//   RoutineLifetime::UntilDeactivated on an owner that is not active and
//   enabled. An empty Routine throws std::invalid_argument; an owner that is
//   not attached to an object throws the engine's EngineException.
// - An exception that leaves the routine ends it and is logged through
//   platform::log::Debug with the owner's object name as context.
// - Main thread only. Resuming a routine allocates nothing.

#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/routines/Waits.h"

namespace platform::engine {
class Behaviour;
}

namespace platform::routines {

RoutineHandle StartRoutine(platform::engine::Behaviour& owner, Routine routine,
                           RoutineLifetime lifetime = RoutineLifetime::UntilDestroyed);
// Returns whether the routine was running.
bool StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(const platform::engine::Behaviour& owner);
bool IsRunning(const RoutineHandle& handle);

}  // namespace platform::routines
