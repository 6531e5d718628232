#pragma once
// Brings a new worker onto the map: made from WorkerPrefab through the
// worker factory, placed at the spawn position, wired to what it must
// reach, then PathChangedSignal so reachability is computed again.
//
// Protocol: with SpawnOnEnter it spawns on entry (and, with
// ToNextStateAfterSpawn, advances the interactable in the same call);
// otherwise once per finished interaction. Derived kinds replace SpawnWorker.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class BuildingManager;
class StateController;
class SubLevelManager;
class WayPoint;
class WorkerFacade;
class WorkerManager;

class SpawnWorkerState : public BaseState {
public:
    using InjectBase = BaseState;

    // Designer.
    platform::engine::SceneObject* WorkerPrefab = nullptr;
    WayPoint* SpawnPoint = nullptr;
    bool SpawnOnEnter = false;
    bool IsRegisterWorker = false;
    bool ToNextStateAfterSpawn = false;
    int WorkerIndex = 0;
    platform::engine::SceneObject* HomeTarget = nullptr;

    void Construct(BuildingManager* buildingManager, WorkerManager* workerManager, SubLevelManager* subLevelManager);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Enter() override;
    void OnInteractionFinished(int multiplier) override;
    virtual void SpawnWorker();

protected:
    WorkerFacade* CreateWorker(int workerIndex);
    void Place(WorkerFacade& worker);
    // Registers a plain worker and lets the main sub-level's worker home adopt it.
    void JoinWorkerHome(WorkerFacade& worker);
    void RegisterWhenAsked(WorkerFacade& worker);
    void SetSubLevel(WorkerFacade& worker);
    void FirePathChanged();
    // The interactable this state belongs to; nullptr when not composed.
    StateController* Owner();

    BuildingManager* _buildingManager = nullptr;
    WorkerManager* _workerManager = nullptr;
    SubLevelManager* _subLevelManager = nullptr;
};

}  // namespace level
