/*
 * Forwards each call to the free functions or the handle's own scheduler, with this component as
 * the owner.
 */
#include "platform/routines/RoutineRunner.h"

#include "platform/routines/detail/Scheduler.h"

#include <utility>

namespace platform::routines {

using detail::Scheduler;

RoutineHandle RoutineRunner::StartRoutine(Routine routine, RoutineLifetime lifetime) {
    // Qualified because the member of the same name hides the free function here.
    return platform::routines::StartRoutine(*this, std::move(routine), lifetime);
}

bool RoutineRunner::StopRoutine(const RoutineHandle& handle) {
    auto scheduler = Scheduler::Of(handle);
    // Passing this makes another owner's handle yield false and leaves its routine running.
    return scheduler != nullptr && scheduler->Stop(handle, this);
}

void RoutineRunner::StopAllRoutines() { platform::routines::StopAllRoutines(*this); }

bool RoutineRunner::IsRunning(const RoutineHandle& handle) const {
    auto scheduler = Scheduler::Of(handle);
    return scheduler != nullptr && scheduler->IsRunning(handle, this);
}

}  // namespace platform::routines
