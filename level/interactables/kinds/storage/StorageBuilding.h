#pragma once
// A building that states search for when they need a resource it can give.
// CheckResources accepts a need when every requested stack is covered by a
// given stack of the same type with at least the requested count (an empty
// need is always accepted; a building that gives nothing covers none).

#include "level/interactables/forward/ForwardStateController.h"
#include "level/workers/buildings/IStorageProviderBuilding.h"

namespace level {

class BuildingManager;

class StorageBuilding : public ForwardStateController, public IStorageProviderBuilding {
public:
    using InjectBase = ForwardStateController;

    void Construct(BuildingManager& buildingManager) { _buildingManager = &buildingManager; }
    void Initialize() override;
    bool CheckResources(const ResourceStacks& resources) const override;

    using StateController::GetGameObject;
    platform::engine::SceneObject& GetGameObject() const override;

private:
    BuildingManager* _buildingManager = nullptr;
};

}  // namespace level
