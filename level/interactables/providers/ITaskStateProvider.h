#pragma once
// Task rules answered by the current state: many-worker taps, the cancel command kind, the path
// check and a target's own creation check.

#include "level/tasks/cancel/ECancelCommandType.h"

namespace level {

class ITaskStateProvider {
public:
    virtual ~ITaskStateProvider() = default;
    virtual bool IsAllWorkersAtOnce() = 0;
    virtual ECancelCommandType GetCancelType() = 0;
    virtual bool IsCheckPathToTarget() = 0;
    virtual bool IsCheckCustomAbilityCreateTask() = 0;
    virtual bool CheckCustomAbilityCreateTask() = 0;
};

}  // namespace level
