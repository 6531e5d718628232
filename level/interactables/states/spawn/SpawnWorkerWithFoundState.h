#pragma once
// Spawns a runner once, by itself, as soon as an interactable with the
// template's goal tag stands in state TargetStateNumber with a clear path
// from this interactable (the nearest such one, registry order on ties):
// that interactable and then this one advance.
//
// Protocol: Enter collects the candidates and listens to every path change
// and every state change of an interactable; the search runs on each. Exit
// and destruction stop listening. The spawned flag is set before anything
// else, so the signals the spawn itself causes are ignored.

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/ObjectRef.h"

#include <vector>

namespace level {

class IPathGraph;
class InteractableManager;
class StateController;
class WayPoint;
class WorkerManager;

class SpawnWorkerWithFoundState : public BaseState {
public:
    using InjectBase = BaseState;

    // Designer.
    platform::engine::SceneObject* WorkerPrefab = nullptr;
    WayPoint* SpawnPoint = nullptr;
    int TargetStateNumber = 1;
    int CustomNextState = -1;

    void Construct(WorkerManager* workerManager, IPathGraph* pathGraph, InteractableManager* interactableManager);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Enter() override;
    void Exit() override;

    bool IsAlreadySpawnWorker() const { return _alreadySpawnWorker; }
    std::vector<StateController*> GetStateControllers() const;

protected:
    void OnDestroy() override;

private:
    void OnPathChanged();
    void Subscribe(bool flag);
    void SpawnRunner(StateController& target);
    std::string GoalTag();

    WorkerManager* _workerManager = nullptr;
    IPathGraph* _pathGraph = nullptr;
    InteractableManager* _interactableManager = nullptr;
    std::vector<platform::engine::ObjectRef<StateController>> _stateControllers;
    bool _alreadySpawnWorker = false;
    bool _subscribed = false;
};

}  // namespace level
