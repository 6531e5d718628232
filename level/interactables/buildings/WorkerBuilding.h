#pragma once
// A worker home that is an interactable too: its ordered states are its
// levels, the level index equals the number of workers it has created, and
// every finished upgrade moves it one level up and creates one more worker
// (made invisible, shown one physics step later with the welcome animation,
// then let in), up to MaximumState (0 or too large: the last state). States
// at or above MaximumState are not interactable. The production-van booster
// moves it to its three extra states; the super-worker booster and bonus
// dress its workers in the super skin.
//
// Protocol: Initialize runs UpdateState, the controller's set-up, registers
// with the building manager and creates StartState visible workers (then
// BaseBuildingUpgrade with the start level). Without a worker manager
// (scenes without workers) no worker is made.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IWorkerPositionProvider.h"
#include "level/tasks/settings/WorkerBuildingSettings.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/worker/EWorkerType.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>
#include <vector>

namespace level {

class BuildingManager;
class IWorker;
class WorkerFacade;
class WorkerManager;

class WorkerBuilding : public StateController, public IWorkerProviderBuilding, public IWorkerPositionProvider {
public:
    using InjectBase = StateController;
    using StateController::GetGameObject;

    bool IsTutorialLevel = false;
    level::WorkerBuildingSettings WorkerBuildingSettings;
    EWorkerType WorkerType = EWorkerType::Worker;
    platform::engine::ObjectRef<platform::engine::SceneObject> WorkerPrefab;
    // Scene documents name the template of content/prefabs ("Worker"); its
    // original is made once, under an inactive holder that no container
    // injects, so it never counts as a worker itself.
    std::string WorkerPrefabName;
    int MaximumState = 0;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(BuildingManager* buildingManager, WorkerManager* workerManager);
    void Initialize() override;

    // IBuilding / IWorkerProviderBuilding
    platform::engine::SceneObject& GetGameObject() const override { return gameObject(); }
    bool IsProvideWorkers() const override { return true; }
    EWorkerType GetProvidedWorkerType() const override { return WorkerType; }
    void WorkerEnter(IWorker& worker) override;
    void WorkerExit(IWorker& worker) override;
    int WorkerCount() const override { return static_cast<int>(_workers.size()); }
    int WorkerInBuildingCount() const override { return static_cast<int>(_workersInBuilding.size()); }
    WorkerSkinType GetWorkerSkinType() const override;

    // IWorkerPositionProvider
    std::vector<platform::engine::Vector3> GetWorkerPositions() override;
    platform::engine::Vector3 GetWorkerPosition(int index) override;
    platform::engine::Vector3 GetWorkerPosition(IWorker& worker) override;
    std::vector<platform::engine::Vector3> GetPositionWorkerIcons();
    platform::engine::Vector3 GetPositionWorkerIcon(int index);
    bool IsReverseIcon() const;

    void UpdateState();
    int GetMaxState() const { return MaximumState; }
    bool IsReady();

    void NextState() override;
    bool IsLastState() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAvailableBonus() override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    void AppliedBonus(core::BonusType bonusType, const ResourceStacks& stacks) override;
    void RemoveBonus(core::BonusType bonusType) override;
    bool IsInteractable() override;
    bool IsShowingHint() override;

    const std::vector<IWorker*>& GetWorkers() const { return _workers; }
    // Adopts a worker made elsewhere (a spawning state): skins, name, sub-level, speeds.
    void CreatedWorker(WorkerFacade& worker);

protected:
    WorkerFacade* CreateWorker(int index, bool isEnable);
    void UpgradeBuilding();
    void StartDelayedWorker();
    void SetAllSkins(WorkerSkinType skin);
    void MakeWorkerOriginal();

    std::vector<IWorker*> _workers;
    BuildingManager* _buildingManager = nullptr;
    WorkerManager* _workerManager = nullptr;
    std::vector<IWorker*> _workersInBuilding;
    bool _isSuperWorkerBonus = false;
};

}  // namespace level
