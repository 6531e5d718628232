#pragma once
// A staircase that is also the home of one worker type on its own floor:
// it registers with the building manager, so the staircase pass lets each
// arriving worker enter it and walk to its stand here, and the workers come
// back to it after their tasks like to any worker home.
//
// Protocol: bound by StaircaseBuildingInstaller; Initialize (the
// staircase's, then the registration, once) runs in the context's
// initialise pass. A worker joins both lists on its first entry and keeps
// its stand (by order of first entry) for good; WorkerExit only takes it
// out of the inside count, a later entry puts it back.
//
// Document fields: those of StaircaseEntity, "WorkerBuildingSettings",
// "WorkerType".

#include "level/interactables/providers/IWorkerPositionProvider.h"
#include "level/tasks/settings/WorkerBuildingSettings.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/view/WorkerSkinType.h"
#include "level/workers/teleports/StaircaseEntity.h"
#include "level/workers/worker/EWorkerType.h"

#include <vector>

namespace meta {
class IBonusManager;
}

namespace level {

class BuildingManager;
class IWorker;

class StaircaseBuildingEntity : public StaircaseEntity,
                                public IWorkerProviderBuilding,
                                public IWorkerPositionProvider {
public:
    using InjectBase = StaircaseEntity;
    using StaircaseEntity::GetGameObject;

    StaircaseBuildingEntity() = default;
    // Designer data only: who entered belongs to the running object.
    StaircaseBuildingEntity(const StaircaseBuildingEntity& other)
        : StaircaseEntity(other), WorkerBuildingSettings(other.WorkerBuildingSettings), WorkerType(other.WorkerType) {}

    level::WorkerBuildingSettings WorkerBuildingSettings;
    EWorkerType WorkerType = EWorkerType::Worker;

    void Construct(BuildingManager* buildingManager, meta::IBonusManager* bonusManager);
    void Initialize() override;
    bool IsWorkerBuilding() override { return true; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    // IBuilding / IWorkerProviderBuilding
    platform::engine::SceneObject& GetGameObject() const override { return gameObject(); }
    bool IsProvideWorkers() const override { return true; }
    EWorkerType GetProvidedWorkerType() const override { return WorkerType; }
    void WorkerEnter(IWorker& worker) override;
    void WorkerExit(IWorker& worker) override;
    int WorkerCount() const override { return static_cast<int>(_workers.size()); }
    int WorkerInBuildingCount() const override { return static_cast<int>(_workersInBuilding.size()); }
    // SuperWorker under the super-worker booster applied here or while the
    // super-worker bonus is active; Simple otherwise.
    WorkerSkinType GetWorkerSkinType() const override;

    // IWorkerPositionProvider: offsets from the building's position; the
    // building's position past the list or for a worker that never entered.
    std::vector<platform::engine::Vector3> GetWorkerPositions() override;
    platform::engine::Vector3 GetWorkerPosition(int index) override;
    platform::engine::Vector3 GetWorkerPosition(IWorker& worker) override;

    // The worker icons over the building, as the worker building's.
    std::vector<platform::engine::Vector3> GetPositionWorkerIcons();
    platform::engine::Vector3 GetPositionWorkerIcon(int index);
    bool IsReverseIcon() const;

private:
    BuildingManager* _buildingManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    std::vector<IWorker*> _workersInBuilding;
    std::vector<IWorker*> _workers;
};

}  // namespace level
