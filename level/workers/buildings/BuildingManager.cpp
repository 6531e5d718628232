#include "level/workers/buildings/BuildingManager.h"

#include "level/interactables/providers/IBoosterProvider.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/buildings/IResourceProviderBuilding.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"

#include <typeinfo>

namespace level {

void BuildingManager::RegisterBuilding(IBuilding& building) {
    _buildings.push_back(&building);
    if (auto* home = dynamic_cast<IWorkerProviderBuilding*>(&building)) _homes.emplace_back(home, &building);
}

IWorkerProviderBuilding* BuildingManager::GetBuildingForWorkerType(EWorkerType workerType,
                                                                  ESubLevelType levelType) const {
    for (const auto& [home, building] : _homes) {
        if (!home->IsProvideWorkers() || home->GetProvidedWorkerType() != workerType) continue;
        auto& target = dynamic_cast<ITaskTarget&>(*building);  // std::bad_cast for a home that is no task target
        if (target.GetSubLevelType() == levelType) return home;
    }
    return nullptr;
}

std::vector<IBoosterProvider*> BuildingManager::GetAllBoosterProvider() const {
    std::vector<IBoosterProvider*> result;
    for (IBuilding* building : _buildings) {
        if (auto* provider = dynamic_cast<IBoosterProvider*>(building)) result.push_back(provider);
    }
    return result;
}

std::vector<IResourceProviderBuilding*> BuildingManager::GetResourceProvider() const {
    std::vector<IResourceProviderBuilding*> result;
    for (IBuilding* building : _buildings) {
        if (auto* provider = dynamic_cast<IResourceProviderBuilding*>(building)) result.push_back(provider);
    }
    return result;
}

}  // namespace level
