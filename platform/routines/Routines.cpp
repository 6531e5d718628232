/*
 * Finds the scheduler through the owner's host for starts and stop-alls, and through the handle
 * for single routines.
 */
#include "platform/routines/Routines.h"

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/detail/Scheduler.h"

#include <stdexcept>
#include <utility>

namespace platform::routines {

using detail::Scheduler;

RoutineHandle StartRoutine(platform::engine::Behaviour& owner, Routine routine, RoutineLifetime lifetime) {
    // Checked before For, so an empty routine never creates a scheduler.
    if (!routine) throw std::invalid_argument("StartRoutine: the routine is empty (moved from or default-made)");
    return Scheduler::For(owner.gameObject().host())->Start(owner, std::move(routine), lifetime);
}

bool StopRoutine(const RoutineHandle& handle) {
    // Null for an empty handle or a dead host; otherwise the shared pointer keeps the scheduler
    // alive throughout Stop.
    auto scheduler = Scheduler::Of(handle);
    return scheduler != nullptr && scheduler->Stop(handle);
}

void StopAllRoutines(const platform::engine::Behaviour& owner) {
    // Find, unlike For, creates nothing when the host has no scheduler.
    if (auto scheduler = Scheduler::Find(owner.gameObject().host())) scheduler->StopAll(owner);
}

bool IsRunning(const RoutineHandle& handle) {
    auto scheduler = Scheduler::Of(handle);
    return scheduler != nullptr && scheduler->IsRunning(handle);
}

}  // namespace platform::routines
