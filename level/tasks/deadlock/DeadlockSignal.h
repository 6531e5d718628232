#pragma once
// A reachable target lacks a resource that nothing on the map can give.

#include "level/tasks/records/EResourceType.h"

namespace level {

class ITaskTarget;

struct DeadlockSignal {
    EResourceType ResourceType{};
    int Level = 0;
    ITaskTarget* DeadlockTarget = nullptr;
};

}  // namespace level
