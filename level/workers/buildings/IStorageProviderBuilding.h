#pragma once
// A building that stores resources for others to fetch.

#include "level/tasks/records/ResourceStack.h"
#include "level/workers/buildings/IBuilding.h"


namespace level {

class IStorageProviderBuilding : public virtual IBuilding {
public:
    virtual bool CheckResources(const ResourceStacks& resources) const = 0;
};

}  // namespace level
