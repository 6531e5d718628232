#pragma once
// The task enumerations. The task manager itself sets only Pending, Cancelled
// and Done; the worker pipeline and the target's state set the others.

#include "core/text/EnumInfo.h"

namespace level {

enum class ETaskStatus : int {
    Pending = 0,
    Preparing = 1,
    WaitingOthers = 2,
    WaitingAction = 3,
    Running = 4,
    Finished = 5,
    Cancelled = 6,
    Done = 7,
    WaitingCancel = 8,
};

enum class ETaskPriority : int { Low = 0, High = 1 };

// Sync: tap, fast and drop tasks; Async: many-worker tasks.
enum class ETaskType : int { Sync = 0, Async = 1 };

}  // namespace level

CORE_ENUM_MEMBERS(level::ETaskStatus, Pending, Preparing, WaitingOthers, WaitingAction, Running, Finished, Cancelled,
                  Done, WaitingCancel)
CORE_ENUM_MEMBERS(level::ETaskPriority, Low, High)
CORE_ENUM_MEMBERS(level::ETaskType, Sync, Async)
