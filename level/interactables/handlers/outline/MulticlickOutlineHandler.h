#pragma once
// The default outline of an interactable, for the task manager's multiclick
// mode (taps queue tasks while the workers are busy): hidden unless the
// state shows outlines, no own task is open, no worker is dragged, the
// object is lit and some worker of its type can reach it from where it
// stands; then green when resources and workers are there, else red.
//
// Protocol: one per interactable, made with its sub-container. Initialize
// subscribes (seventeen signals) and computes the worker path; the first
// outline comes with the first signal that asks for one (at the latest when
// the level leaves LevelLoading). Dispose ends the subscriptions. Variants
// (custom return, go-and-get-it, staircase) override the virtual steps.

#include "app/input/InputSignals.h"
#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace fx {
class FXOutlineManager;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class IWorker;
class ResourceManager;
class StateController;
class Task;
class TaskManager;
class WorkerManager;
enum class EWorkerType : std::int32_t;

class MulticlickOutlineHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, platform::di::Lazy<StateController>,
                                        WorkerManager*, fx::FXOutlineManager*, ResourceManager*, TaskManager*>;
    MulticlickOutlineHandler(platform::signals::SignalBus& signalBus, platform::di::Lazy<StateController> controller,
                             WorkerManager* workerManager, fx::FXOutlineManager* outlineManager,
                             ResourceManager* resourceManager, TaskManager* taskManager);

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
    void CheckWorkerPathAvailable();
    // The five reasons for no outline at all.
    bool IsHidden();
    void ShowOutline(bool green);
    void HideOutline();

    platform::signals::SignalBus& _signalBus;
    platform::di::Lazy<StateController> _controller;
    WorkerManager* _workerManager;
    fx::FXOutlineManager* _outlineManager;
    ResourceManager* _resourceManager;
    TaskManager* _taskManager;
    HandlerSubscriptions _subscriptions;

    bool _isResourcesAvailable = false;
    std::shared_ptr<Task> _isTaskCreated;
    bool _isWorkerAvailable = false;
    bool _isWorkerPathAvailable = false;
    bool _isDraged = false;
};

}  // namespace level
