#pragma once
// Spawns a runner (template index 0) sent to one of the level's occupied
// places. When a task is made on the interactable, the free place with the
// shortest path is reserved for it; the reservation is released when the
// task is removed (also after a normal end) or the work is cancelled. The
// state is interactable only while a place is free or one is reserved.
//
// Protocol: Init subscribes to the game-state change once (the place list is
// taken on entering PreGameplay) and the state's destruction ends it; Enter
// and Exit subscribe and unsubscribe the task signals.

#include "level/interactables/states/spawn/SpawnWorkerState.h"
#include "platform/engine/objects/ObjectRef.h"

#include <memory>
#include <vector>

namespace app {
struct GameStateChangedSignal;
}

namespace level {

class IPathGraph;
class InteractableManager;
class OccupiedStateController;
class Task;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

class SpawnRunnerWorkerState : public SpawnWorkerState {
public:
    using InjectBase = SpawnWorkerState;

    void Construct(InteractableManager* interactableManager, IPathGraph* pathGraph);

    void Init() override;
    void Enter() override;
    void Exit() override;
    bool IsAvailable() override;
    bool IsInteractable() override;
    bool IsShowingOutline() override;
    void OnInteractionCancelled() override;
    void OnFireworkRocketHit() override;
    void SpawnWorker() override;

    bool ReadyToInteract();
    void ChooseHandler();
    OccupiedStateController* GetHandlerTarget() const { return _handlerTarget.Get(); }
    std::vector<OccupiedStateController*> GetHandlers() const;

protected:
    void OnDestroy() override;

private:
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    bool IsOwnTask(const std::shared_ptr<Task>& task);
    void SubscribeTasks(bool flag);
    void FreeHandlerTarget();

    InteractableManager* _interactableManager = nullptr;
    IPathGraph* _pathGraph = nullptr;
    std::vector<platform::engine::ObjectRef<OccupiedStateController>> _handlers;
    platform::engine::ObjectRef<OccupiedStateController> _handlerTarget;
    bool _gameStateSubscribed = false;
    bool _tasksSubscribed = false;
};

}  // namespace level
