#pragma once
// The level's buildings in registration order (no duplicate test). The home
// of a worker type on a sub-level is the first registered worker home that
// provides workers of that type and stands on that sub-level. Buildings are
// held weakly: one that is destroyed (a building whose last state ended) is
// no longer answered.

#include "level/tasks/tasks/WeakTarget.h"
#include "level/workers/worker/EWorkerType.h"

#include <utility>
#include <vector>

namespace level {

class IBuilding;
class IWorkerProviderBuilding;
class IResourceProviderBuilding;
class IBoosterProvider;
class ITaskTarget;
enum class ESubLevelType;

class BuildingManager {
public:
    void RegisterBuilding(IBuilding& building);
    // nullptr when no building matches. A matching home that is not a task
    // target (and so has no sub-level) throws std::bad_cast.
    IWorkerProviderBuilding* GetBuildingForWorkerType(EWorkerType workerType, ESubLevelType levelType) const;
    std::vector<IBoosterProvider*> GetAllBoosterProvider() const;
    std::vector<IResourceProviderBuilding*> GetResourceProvider() const;
    std::vector<IBuilding*> GetAllBuildings() const;

private:
    std::vector<WeakTarget<IBuilding>> _buildings;
    // The worker homes among them, in the same order, cast once: the home
    // question is asked for every path check.
    struct Home {
        WeakTarget<IBuilding> building;
        IWorkerProviderBuilding* home;
        ITaskTarget* target;  // nullptr for a home that is no task target
    };
    std::vector<Home> _homes;
};

}  // namespace level
