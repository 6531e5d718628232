/*
 * Declares the class that stands between a worker's callers and its AI queue, together with the
 * bundle of step factories it is built with. Public calls come in through IWorkerController and
 * the tap interface, while the protected helpers build and queue the steps. The load being
 * carried, the returning-home flag and the goal target are kept as fields, so the inline getters
 * answer from them without looking at the queue. Subclasses change where home is, how a task's
 * movement is built and how a load is dropped by overriding the protected virtual methods.
 */
#pragma once
// Turns tasks and orders into AI steps on the worker's queue: the task
// pipelines (walk, wait for co-workers, work, carry home or finish at the
// target), going home, the teleport home, cancelling, going to a point, drag
// and drop, the exit sequence and the sad pose. Only the task's first
// assigned worker (primary mode) drives its status and carries resources.
//
// Protocol: the container builds it and calls Initialize (reads the
// return-home mode once); the facade, the handlers, the task manager and the
// steps it queued call it, all on the main thread. Emptying the queue drops
// every step not yet run; the task manager decides what becomes of the task.

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/goals/IGoalTarget.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "level/workers/ai/DropResources.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "app/input/IInputManager.h"
#include "app/input/InputManagerSettings.h"
#include "level/workers/ai/drag/AIDragTask.h"
#include "level/workers/ai/drag/AIDropTask.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/moving/AIMoveToPositionTask.h"
#include "level/workers/ai/waiting/AITimeoutTask.h"
#include "level/workers/ai/waiting/AIWaitForOtherWorkers.h"
#include "level/workers/ai/working/AIFakeInteractTask.h"
#include "level/workers/ai/working/AIInteractTask.h"
#include "level/workers/ai/working/AISecondaryInteractTask.h"
#include "level/workers/worker/EWorkerState.h"
#include "level/workers/worker/IWorkerController.h"
#include "level/workers/worker/IWorkerTapProvider.h"
#include "platform/di/IInitializable.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerModel.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace save {
class ISaveManager;
}

namespace level {

class AIController;
class AITask;
class IAIFacade;
class ITaskTarget;
class ResourceManager;
class TaskManager;
class WorkerFacade;
class WorkerModel;

// The step factories the controller uses, bound in the worker's container.
struct WorkerTaskFactories {
    using Inject = platform::di::Inject<AIFunctionTask::Factory*, AIMoveToObjectTask::Factory*,
                                        AIMoveToPositionTask::Factory*, AITimeoutTask::Factory*,
                                        AIWaitForOtherWorkers::Factory*, AIInteractTask::Factory*,
                                        AISecondaryInteractTask::Factory*, AIFakeInteractTask::Factory*,
                                        AIDragTask::Factory*, AIDropTask::Factory*>;
    // The parameters follow the Inject list above type by type, so a new factory has to be added
    // to the list, to this constructor and to the fields together. Only the pointers are copied:
    // the bundle owns no factory, and each must outlive the controller that keeps the copy.
    WorkerTaskFactories(AIFunctionTask::Factory* function, AIMoveToObjectTask::Factory* moveToObject,
                        AIMoveToPositionTask::Factory* moveToPosition, AITimeoutTask::Factory* timeout,
                        AIWaitForOtherWorkers::Factory* waitForOthers, AIInteractTask::Factory* interact,
                        AISecondaryInteractTask::Factory* secondaryInteract, AIFakeInteractTask::Factory* fakeInteract,
                        AIDragTask::Factory* drag, AIDropTask::Factory* drop)
        : Function(function), MoveToObject(moveToObject), MoveToPosition(moveToPosition), Timeout(timeout),
          WaitForOthers(waitForOthers), Interact(interact), SecondaryInteract(secondaryInteract),
          FakeInteract(fakeInteract), Drag(drag), Drop(drop) {}
    AIFunctionTask::Factory* Function;
    AIMoveToObjectTask::Factory* MoveToObject;
    AIMoveToPositionTask::Factory* MoveToPosition;
    AITimeoutTask::Factory* Timeout;
    AIWaitForOtherWorkers::Factory* WaitForOthers;
    AIInteractTask::Factory* Interact;
    AISecondaryInteractTask::Factory* SecondaryInteract;
    AIFakeInteractTask::Factory* FakeInteract;
    AIDragTask::Factory* Drag;
    AIDropTask::Factory* Drop;
};

using DropResourcesPtr = std::shared_ptr<DropResources>;

// The three base interfaces are named again in Interfaces for the container; keep the two lists in
// step when adding or removing one.
class WorkerController : public IWorkerController, public platform::di::IInitializable, public IWorkerTapProvider {
public:
    using Interfaces = platform::di::Interfaces<IWorkerController, platform::di::IInitializable, IWorkerTapProvider>;
    using Inject = platform::di::Inject<app::IGameStateSource&, app::GamePauseManager&, AIController&,
                                        WorkerTaskFactories, ResourceManager*, save::ISaveManager*,
                                        platform::signals::SignalBus&, TaskManager*, WorkerFacade&, WorkerModel&,
                                        platform::di::Id<"HideOnExit", bool>,
                                        platform::di::Id<"GoHomeTimeout", float>>;
    // Parameters stand in the same order as the Inject list. The bool and the float are bound by
    // Id, because their plain types alone would not tell the container which value is meant. They
    // also convert to each other silently, so swapping them in a direct call still compiles.
    WorkerController(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                     AIController& aiController, WorkerTaskFactories factories, ResourceManager* resourceManager,
                     save::ISaveManager* saveManager, platform::signals::SignalBus& signalBus, TaskManager* taskManager,
                     WorkerFacade& workerFacade, WorkerModel& model, bool hideOnExit, float goHomeTimeout);
    ~WorkerController() override;

    void Initialize() override;

    // IWorkerController
    void RunTask(const std::shared_ptr<Task>& task) override;
    float GetLastTimeCurrentTask() const override;
    void StartExitSequence(platform::engine::SceneObject* target, float delay) override;
    // WorkerFacade::CancelTask passes true and then calls GoHomeTask(1.0f): cancelling and the
    // walk home are two separate requests, and the cancel has to come first.
    void CancelTask(bool withCallback) override;
    void GoToSpawnPoint(const platform::engine::Vector3& position) override;
    void GoHomeTask(float delay) override;
    void DragAndDrop(const platform::engine::Vector3& lastPosition) override;
    void TeleportationToHome(bool force) override;
    void Sad() override;
    bool IsContainsResources() const override;
    bool IsContainsResources(EResourceType resourceType) const override;
    ResourceStacks GetContainsResources() const override;
    void ResetContainsResources() override;
    bool IsReturningHome() const override { return _isReturningHome; }
    void TeleportWhileReturningHome() override;
    void SetResourceMultiplier(int multiplier) override;
    // The controller does not own the target. GetGoalTarget asks the WeakTarget anew at each call,
    // so fetch the pointer when it is needed instead of keeping it across frames.
    void SetGoalTarget(IGoalTarget* goalTarget) override { _goalTarget = goalTarget; }
    IGoalTarget* GetGoalTarget() const override { return _goalTarget.Get(); }

    // IWorkerTapProvider
    void Tap() override;
    void DisableTap() override;
    void EnableTap() override;
    // The returned number is what RemoveTapEvent takes, so a subscriber that wants to leave again
    // must keep it.
    int AddTapEvent(WorkerTapEvent handler) override;
    void RemoveTapEvent(int handle) override;

    // Returns a reference to the field itself, not a snapshot: when the controller replaces the
    // load, the reference shows the new one. Copy the pointer to hold on to the present load.
    const DropResourcesPtr& CarriedResources() const { return _isContainsResources; }
    // This is the mode, not the movement. IsReturningHome tells whether the worker is on its way
    // now, and the two can differ.
    bool IsReturnHomeMode() const { return _isReturnHome; }

protected:
    virtual void CustomMovementAITask(Task& task);
    // Home is given twice, as a point and as an object. A subclass that overrides one should look
    // at the other too, or steps that use the position and steps that use the object may head for
    // different places.
    virtual platform::engine::Vector3 GetHomePosition() const;
    virtual platform::engine::SceneObject* GetHomeGameObject() const;
    virtual platform::engine::Vector3 GetWorkerPosition();
    // Inside the class this name means the method and hides the type of the same name; the alias
    // DropResourcesPtr, declared before the class, still reaches the type.
    virtual void DropResources(const platform::engine::Vector3& position, const DropResourcesPtr& what);

    using Action = AIFunctionTask::Action;
    // Takes the step by unique_ptr, so ownership leaves the caller; read whatever is needed from
    // the step before pushing it.
    void Push(std::unique_ptr<AITask> step);
    // The action runs when the queue reaches it, not at the call, so whatever it captures must
    // still be valid then.
    void PushFunction(Action action);
    void PushStatus(const std::shared_ptr<Task>& task, ETaskStatus status);
    void SetStatus(const std::shared_ptr<Task>& task, ETaskStatus status);
    void SetState(EWorkerState state);
    void FireFree();
    void FireBusy();
    float GoHomeDelay(Task& task) const;
    void GoHomeForResources(const std::shared_ptr<Task>& task);
    void QueueDeliveryDecision(const std::shared_ptr<Task>& task, bool afterCustomPipeline, float moveType);
    void QueueCarryHome(const std::shared_ptr<Task>& task, bool afterCustomPipeline, float moveType);

    // Fields are initialised in the order declared here, which is not the order of the
    // constructor's parameters. An initialiser that reads another field may use only one declared
    // above it.
    app::IGameStateSource& _gameManager;
    app::GamePauseManager& _gamePauseManager;
    AIController& _aiController;
    WorkerTaskFactories _factories;
    float _goHomeTimeout;
    WorkerModel& _model;
    ResourceManager* _resourceManager;
    save::ISaveManager* _saveManager;
    platform::signals::SignalBus& _signalBus;
    TaskManager* _taskManager;
    WorkerFacade& _workerFacade;
    bool _hideOnExit;
    // A shared pointer to the load, not a flag as the prefix suggests. It can be null, so test it
    // before reading through it.
    DropResourcesPtr _isContainsResources;
    bool _isReturningHome = false;
    // Starts true, so a worker counts as one that returns home until Initialize has read the real
    // mode.
    bool _isReturnHome = true;
    WeakTarget<IGoalTarget> _goalTarget;
    // Each handler sits beside its number, so one can be found by handle without comparing
    // handlers.
    std::vector<std::pair<int, WorkerTapEvent>> _tapEvent;
    int _nextTapHandle = 1;
    ResourceStacks _dropStacks;  // DropResources' list, kept for its storage
};

}  // namespace level
