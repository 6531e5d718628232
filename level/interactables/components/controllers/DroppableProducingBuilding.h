#pragma once
// A drop-target building whose states advance with each finished
// interaction up to MaximumState, and whose producing state takes dragged
// workers in and produces while they stay. It is one of the level's
// buildings: it reports the producing state's yield to the building queries
// and never counts as giving soon (its next give is never near).
//
// Protocol: Initialize normalises MaximumState (0 or past the end: the last
// state), runs the controller's set-up, registers with the BuildingManager
// and hides every state but the current one. A finished interaction runs
// the drop target's finish and, below MaximumState, steps on and has the
// availability handler check the path again.

#include "level/interactables/kinds/droppable/DroppableStateController.h"
#include "level/workers/buildings/IResourceProviderBuilding.h"

namespace level {

class BuildingManager;

class DroppableProducingBuilding : public DroppableStateController, public IResourceProviderBuilding {
public:
    using InjectBase = StateController;

    // Designer: the last state finished interactions advance the building to.
    int MaximumState = 0;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(BuildingManager& buildingManager);
    void Initialize() override;

    virtual void UpdateState();
    int GetMaxState() const { return MaximumState; }
    bool IsLastState() override;
    void OnInteractionFinished(int multiplier) override;

    // The producing state's Give times the workers inside; empty otherwise.
    ResourceStacks GetGiveResources() override;
    // IResourceProviderBuilding
    float GetLastTime() const override;
    ResourceStacks GetGiveResources() const override;
    using StateController::GetGameObject;
    platform::engine::SceneObject& GetGameObject() const override;

private:
    BuildingManager* _buildingManager = nullptr;
};

}  // namespace level
