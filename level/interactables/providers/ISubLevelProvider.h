#pragma once
// The interactable's sub-level, recomputed from its position on request.

#include "level/tasks/sublevels/ESubLevelType.h"

namespace level {

class ISubLevelProvider {
public:
    virtual ~ISubLevelProvider() = default;
    virtual ESubLevelType GetSubLevelType() = 0;
    virtual ESubLevelType GetInitSubLevelType() = 0;
    virtual void RecalculateSubLevel() = 0;
};

}  // namespace level
