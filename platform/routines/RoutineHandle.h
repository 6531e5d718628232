#pragma once
// A weak handle to one started routine: stop it or ask whether it still runs.
// An empty handle (what a refused start returns) is never running. Handles
// compare by identity; copying one is cheap.

#include <cstdint>
#include <memory>
#include <utility>

namespace platform::routines {

namespace detail {
class Scheduler;
}

// How long a routine may run: until its owner is destroyed (the default), or
// also only while the owner stays active and enabled (a disable or an
// inactive object stops it for good, even if re-enabled in the same frame).
enum class RoutineLifetime { UntilDestroyed = 0, UntilDeactivated = 1 };

class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsEmpty() const noexcept { return _id == 0; }
    bool operator==(const RoutineHandle& other) const noexcept {
        return _id == other._id && !_scheduler.owner_before(other._scheduler) &&
               !other._scheduler.owner_before(_scheduler);
    }

private:
    friend class detail::Scheduler;
    RoutineHandle(std::weak_ptr<detail::Scheduler> scheduler, std::uint64_t id)
        : _scheduler(std::move(scheduler)), _id(id) {}

    std::weak_ptr<detail::Scheduler> _scheduler;
    std::uint64_t _id = 0;
};

}  // namespace platform::routines
