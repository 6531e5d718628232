#pragma once
// The kind of undo command that a target's tasks leave for the cancel bonus.

#include "core/text/EnumInfo.h"

namespace level {

enum class ECancelCommandType : int { Task = 0, Move = 1, Hold = 2, ManyWorker = 3, AdditionalWorker = 4, Uncancel = 5 };

}  // namespace level

CORE_ENUM_MEMBERS(level::ECancelCommandType, Task, Move, Hold, ManyWorker, AdditionalWorker, Uncancel)
