#pragma once
// A building that gives resources on a timer.

#include "level/tasks/records/ResourceStack.h"
#include "level/workers/buildings/IBuilding.h"


namespace level {

class IResourceProviderBuilding : public virtual IBuilding {
public:
    // Seconds until it next gives.
    virtual float GetLastTime() const = 0;
    virtual ResourceStacks GetGiveResources() const = 0;
};

}  // namespace level
