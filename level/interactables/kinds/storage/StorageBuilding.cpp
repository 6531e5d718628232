/*
 * Registers the building with the manager, which Construct must have supplied before Initialize,
 * and checks needs against what the building gives.
 */
#include "level/interactables/kinds/storage/StorageBuilding.h"

#include "level/workers/buildings/BuildingManager.h"

#include <algorithm>

namespace level {

void StorageBuilding::Initialize() {
    ForwardStateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
}

bool StorageBuilding::CheckResources(const ResourceStacks& resources) const {
    const ResourceStacks given = const_cast<StorageBuilding*>(this)->GetGiveResources();
    // Each need is compared with single gifts, which are not added up: two stacks of 3 do not
    // cover a need of 5.
    return std::all_of(resources.begin(), resources.end(), [&](const ResourceStack& need) {
        return std::any_of(given.begin(), given.end(), [&](const ResourceStack& give) { return give >= need; });
    });
}

platform::engine::SceneObject& StorageBuilding::GetGameObject() const {
    return const_cast<StorageBuilding*>(this)->gameObject();
}

}  // namespace level
