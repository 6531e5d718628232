#pragma once
// The outline of an interactable in the task manager's normal mode: green
// when a tap would start the work now, red when only resources are missing,
// none otherwise. It caches path, resources, own task, workers, worker path
// and drag, re-evaluates on level and per-object signals, and shows,
// recolours or hides the outline through FXOutlineManager.
//
// Protocol: one per interactable, made with its sub-container. Initialize
// evaluates once, then subscribes; Dispose ends the subscriptions. The
// variants (drop targets, several-worker targets) override the virtual
// steps. A level without workers, tasks or stock keeps the start values of
// what they would change; one without FXOutlineManager draws nothing.

#include "app/input/InputSignals.h"
#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

#include <memory>

namespace fx {
class FXOutlineManager;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class ResourceManager;
class StateController;
class Task;
class TaskManager;
class WorkerManager;
enum class EWorkerType : std::int32_t;

class OutlineHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, platform::di::Lazy<StateController>,
                                        fx::FXOutlineManager*, ResourceManager*, WorkerManager*, TaskManager*>;
    OutlineHandler(platform::signals::SignalBus& signalBus, platform::di::Lazy<StateController> controller,
                   fx::FXOutlineManager* outlineManager, ResourceManager* resourceManager,
                   WorkerManager* workerManager, TaskManager* taskManager);

    void Initialize() override;
    void Dispose() override;

protected:
    virtual void OnWorkerDraged(const app::WorkerDragedSignal& signal);
    virtual void OnWorkerDroped();
    virtual void CheckOutline();
    virtual void CheckWorkerAvailable(EWorkerType workerType);
    virtual int GetWorkerCount();

    StateController& Controller() const { return *_controller; }
    EWorkerType ObjectWorkerType() const;
    void ShowOutline(bool green);
    void HideOutline();
    void UpdateWorkerPath();

    platform::signals::SignalBus& _signalBus;
    platform::di::Lazy<StateController> _controller;
    fx::FXOutlineManager* _outlineManager;
    ResourceManager* _resourceManager;
    WorkerManager* _workerManager;
    TaskManager* _taskManager;
    HandlerSubscriptions _subscriptions;

    bool _isPathAvailable = false;
    bool _isResourcesAvailable = false;
    std::shared_ptr<Task> _isTaskCreated;
    bool _isWorkerAvailable = true;
    bool _isWorkerPathAvailable = true;
    bool _isDraged = false;
};

}  // namespace level
