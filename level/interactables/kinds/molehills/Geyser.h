#pragma once
// A home building of one special worker (a cloud by default). A task on the
// inactive geyser (state 0) activates it: state 1 and the worker is made and
// left at home. Whenever the worker comes home the geyser rests it (state 2)
// for that state's InteractionTime with a producing bar, then sends it out
// again (state 1); the worker plays its appearing animation in the last
// tenth of a second. It runs every frame, in every game state and paused.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/molehills/IFastResetProvider.h"
#include "level/interactables/providers/IWorkerPositionProvider.h"
#include "level/tasks/settings/WorkerBuildingSettings.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"

#include <memory>
#include <vector>

namespace level {

class BuildingManager;
class WorkerManager;

class Geyser : public StateController,
               public IWorkerProviderBuilding,
               public IWorkerPositionProvider,
               public IFastResetProvider {
public:
    using InjectBase = StateController;

    // Designer.
    std::shared_ptr<level::WorkerBuildingSettings> WorkerBuildingSettings;
    EWorkerType WorkerType = EWorkerType::Cloud;
    const platform::engine::SceneObject* WorkerPrefab = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(BuildingManager& buildingManager, WorkerManager* workerManager);
    void Initialize() override;
    bool IsLastState() override { return _currentState == GetStatesCount() - 1; }
    void OnInteractionFinished(int multiplier) override;
    bool IsAvailableBonus() override { return StateController::IsAvailableBonus() && IsInteractable(); }
    bool IsShowingHint() override { return !IsLastState() && StateController::IsShowingHint(); }

    // IWorkerProviderBuilding
    bool IsProvideWorkers() const override { return true; }
    EWorkerType GetProvidedWorkerType() const override { return WorkerType; }
    void WorkerEnter(IWorker& worker) override;
    void WorkerExit(IWorker& worker) override;
    int WorkerCount() const override { return static_cast<int>(_workers.size()); }
    int WorkerInBuildingCount() const override { return static_cast<int>(_workers.size()); }
    WorkerSkinType GetWorkerSkinType() const override;
    using StateController::GetGameObject;
    platform::engine::SceneObject& GetGameObject() const override;

    // IWorkerPositionProvider
    std::vector<platform::engine::Vector3> GetWorkerPositions() override;
    platform::engine::Vector3 GetWorkerPosition(int index) override;
    platform::engine::Vector3 GetWorkerPosition(IWorker& worker) override;
    int GetMaxState() const { return GetStatesCount() - 1; }

    // IFastResetProvider: the resting worker comes out at once.
    void Reset() override { _timeout = 0; }
    bool IsAviabilityReset() override { return IsLastState(); }

    float GetTimeout() const { return _timeout; }
    const std::vector<IWorker*>& GetWorkers() const { return _workers; }

protected:
    void Tick() override;

private:
    void MakeWorker();

    std::vector<IWorker*> _workers;
    BuildingManager* _buildingManager = nullptr;
    WorkerManager* _workerManager = nullptr;
    float _boosterMultiplier = 1;
    bool _isIgnoreInitial = true;
    float _timeout = 0;
};

}  // namespace level
