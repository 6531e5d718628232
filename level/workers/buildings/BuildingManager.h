#pragma once
// The level's buildings in registration order (no duplicate test). The home
// of a worker type on a sub-level is the first registered worker home that
// provides workers of that type and stands on that sub-level.

#include "level/workers/worker/EWorkerType.h"

#include <utility>
#include <vector>

namespace level {

class IBuilding;
class IWorkerProviderBuilding;
class IResourceProviderBuilding;
class IBoosterProvider;
enum class ESubLevelType;

class BuildingManager {
public:
    void RegisterBuilding(IBuilding& building);
    // nullptr when no building matches. A matching home that is not a task
    // target (and so has no sub-level) throws std::bad_cast.
    IWorkerProviderBuilding* GetBuildingForWorkerType(EWorkerType workerType, ESubLevelType levelType) const;
    std::vector<IBoosterProvider*> GetAllBoosterProvider() const;
    std::vector<IResourceProviderBuilding*> GetResourceProvider() const;
    std::vector<IBuilding*> GetAllBuildings() const { return _buildings; }

private:
    std::vector<IBuilding*> _buildings;
    // The worker homes among them, in the same order, cast once: the home
    // question is asked for every path check.
    std::vector<std::pair<IWorkerProviderBuilding*, IBuilding*>> _homes;
};

}  // namespace level
