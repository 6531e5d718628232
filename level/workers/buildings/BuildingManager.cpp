/*
 * Keeps two records of weakly held buildings: a full list, which most queries filter with a cast
 * at each call, and a shorter list of worker homes whose casts are done once at registration.
 * Destroyed buildings stay in both as entries that resolve to null, so each query has to pass over
 * them. The pointers handed out are raw and say nothing about how long a building will live.
 */
#include "level/workers/buildings/BuildingManager.h"

#include "level/interactables/providers/IBoosterProvider.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/buildings/IResourceProviderBuilding.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"

#include <typeinfo>

namespace level {

void BuildingManager::RegisterBuilding(IBuilding& building) {
    _buildings.emplace_back(&building);
    if (auto* home = dynamic_cast<IWorkerProviderBuilding*>(&building)) {
        _homes.push_back({WeakTarget<IBuilding>(&building), home, dynamic_cast<ITaskTarget*>(&building)});
    }
}

IWorkerProviderBuilding* BuildingManager::GetBuildingForWorkerType(EWorkerType workerType,
                                                                  ESubLevelType levelType) const {
    for (const Home& entry : _homes) {
        // The home and target pointers were cached at registration and dangle once the building is
        // gone, so the weak handle is checked before either is used.
        if (entry.building.Get() == nullptr) continue;
        IWorkerProviderBuilding* home = entry.home;
        // Testing the type before the throw below means a home that is no task target matters only
        // when it provides the requested type.
        if (!home->IsProvideWorkers() || home->GetProvidedWorkerType() != workerType) continue;
        if (entry.target == nullptr) throw std::bad_cast();  // a home that is no task target has no sub-level
        if (entry.target->GetSubLevelType() == levelType) return home;
    }
    return nullptr;
}

std::vector<IBuilding*> BuildingManager::GetAllBuildings() const {
    std::vector<IBuilding*> result;
    result.reserve(_buildings.size());
    for (const WeakTarget<IBuilding>& building : _buildings) {
        if (IBuilding* alive = building.Get()) result.push_back(alive);
    }
    return result;
}

std::vector<IBoosterProvider*> BuildingManager::GetAllBoosterProvider() const {
    std::vector<IBoosterProvider*> result;
    for (const WeakTarget<IBuilding>& building : _buildings) {
        // A dynamic_cast of null gives null, so this one test drops destroyed buildings as well as
        // other kinds.
        if (auto* provider = dynamic_cast<IBoosterProvider*>(building.Get())) result.push_back(provider);
    }
    return result;
}

std::vector<IResourceProviderBuilding*> BuildingManager::GetResourceProvider() const {
    std::vector<IResourceProviderBuilding*> result;
    for (const WeakTarget<IBuilding>& building : _buildings) {
        if (auto* provider = dynamic_cast<IResourceProviderBuilding*>(building.Get())) result.push_back(provider);
    }
    return result;
}

}  // namespace level
