/*
 * Decides the ordinary outline from cached flags that signals keep current: any blocking flag
 * hides it, and otherwise the resources choose between green and red. Initialize sets the start
 * values and draws once, after which the handlers update a flag and call the virtual CheckOutline,
 * so the drop variants are reached through the same subscriptions. Worker events go through
 * CheckWorkerAvailable, which redraws by itself.
 */
#include "level/interactables/handlers/outline/OutlineHandler.h"

#include "fx/effects/outline/FXOutlineManager.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/handlers/outline/OutlineQueries.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/signals/SignalBus.h"

namespace level {

OutlineHandler::OutlineHandler(platform::signals::SignalBus& signalBus, platform::di::Lazy<StateController> controller,
                               fx::FXOutlineManager* outlineManager, ResourceManager* resourceManager,
                               WorkerManager* workerManager, TaskManager* taskManager)
    : _signalBus(signalBus),
      _controller(controller),
      _outlineManager(outlineManager),
      _resourceManager(resourceManager),
      _workerManager(workerManager),
      _taskManager(taskManager) {}

EWorkerType OutlineHandler::ObjectWorkerType() const { return outline::ObjectWorkerType(Controller()); }
int OutlineHandler::GetWorkerCount() { return outline::ObjectWorkerCount(Controller()); }

void OutlineHandler::Initialize() {
    // Workers and their path start as available, so an object is not hidden for them before an
    // event has said otherwise.
    _isWorkerAvailable = true;
    _isWorkerPathAvailable = true;
    // An object that asks for no path check counts as reachable from the start.
    _isPathAvailable = !Controller().IsCheckPath();
    CheckOutline();
    auto& bus = _signalBus;
    _subscriptions.Add<PathAviabilityChangedSignal>(bus, [this](const PathAviabilityChangedSignal& s) {
        if (s.Flag == _isPathAvailable) return;
        // For an object without a path check the flag stays true: a signal with false passes the
        // test above, but the second half of this condition makes it true again.
        _isPathAvailable = s.Flag || !Controller().IsCheckPath();
        CheckOutline();
    });
    _subscriptions.Add<ResourcesAviabilityChangedSignal>(bus, [this](const ResourcesAviabilityChangedSignal& s) {
        if (s.Flag == _isResourcesAvailable) return;
        _isResourcesAvailable = s.Flag;
        CheckOutline();
    });
    _subscriptions.Add<StateChangedSignal>(bus, [this] { CheckOutline(); });
    _subscriptions.Add<InteractionFinishedSignal>(bus, [this] { CheckOutline(); });
    _subscriptions.Add<ResourceChangedSignal>(bus, [this] { CheckOutline(); });
    _subscriptions.Add<PathChangedSignal>(bus, [this] {
        UpdateWorkerPath();
        CheckOutline();
    });
    _subscriptions.Add<TaskRemovedSignal>(bus, [this](const TaskRemovedSignal& s) {
        // Only the task held now is let go, so the late removal of an earlier one cannot bring the
        // outline back while a newer one is open. It is cleared first because CheckWorkerAvailable
        // may redraw.
        if (outline::IsTaskFor(s.Task, Controller()) && s.Task == _isTaskCreated) _isTaskCreated = nullptr;
        CheckWorkerAvailable(outline::TargetWorkerType(s.Task));
    });
    _subscriptions.Add<TaskCreatedSignal>(bus, [this](const TaskCreatedSignal& s) {
        // Tasks of other objects are ignored entirely here, while the multi-click handler also
        // rechecks its worker path for them.
        if (!outline::IsTaskFor(s.Task, Controller())) return;
        _isTaskCreated = s.Task;
        CheckOutline();
    });
    _subscriptions.Add<TaskStatusChangedSignal>(bus, [this](const TaskStatusChangedSignal& s) {
        // Other status changes of the own task leave it held, and the outline stays hidden.
        if (!outline::IsTaskFor(s.Task, Controller()) || s.ETaskStatus != ETaskStatus::Finished) return;
        if (s.Task == _isTaskCreated) _isTaskCreated = nullptr;
        CheckOutline();
    });
    // The handlers below capture this helper by value because they outlive Initialize; a reference
    // to the local would dangle. A null worker counts as type Worker.
    auto workerType = [](IWorker* worker) { return worker != nullptr ? worker->GetWorkerType() : EWorkerType::Worker; };
    _subscriptions.Add<WorkerBusySignal>(bus, [this, workerType](const WorkerBusySignal& s) {
        CheckWorkerAvailable(workerType(s.Worker));
    });
    _subscriptions.Add<WorkerFreeSignal>(bus, [this, workerType](const WorkerFreeSignal& s) {
        CheckWorkerAvailable(workerType(s.Worker));
    });
    _subscriptions.Add<WorkerCreatedSignal>(bus, [this, workerType](const WorkerCreatedSignal& s) {
        CheckWorkerAvailable(workerType(s.Worker));
    });
    _subscriptions.Add<app::WorkerDragedSignal>(bus, [this](const app::WorkerDragedSignal& s) { OnWorkerDraged(s); });
    _subscriptions.Add<app::WorkerDropedSignal>(bus, [this] { OnWorkerDroped(); });
    _subscriptions.Add<fx::OutlineUpdatedSignal>(bus, [this](const fx::OutlineUpdatedSignal& s) {
        // Other objects' updates arrive on the same bus and are dropped by comparing the target
        // with the own controller.
        if (s.Target != static_cast<IOutlineProvider*>(&Controller())) return;
        UpdateWorkerPath();
        CheckOutline();
    });
    _subscriptions.Add<LightChangedSignal>(bus, [this] { CheckOutline(); });
}

// Subclasses that override this must call it, or the subscriptions made in Initialize stay on the
// bus with a pointer to this handler.
void OutlineHandler::Dispose() { _subscriptions.Clear(); }

void OutlineHandler::UpdateWorkerPath() {
    // For the player's own work, or without a task manager, the flag keeps the true that
    // Initialize gave it.
    if (ObjectWorkerType() == EWorkerType::Player || _taskManager == nullptr) return;
    // One yes or no comes back for the object as a whole; the multi-click handler instead passes
    // the list of workers and asks whether any of them gets there.
    _isWorkerPathAvailable = _taskManager->CheckWorkerPathHomeAvailable(Controller());
}

void OutlineHandler::OnWorkerDraged(const app::WorkerDragedSignal&) {
    // The flag must be set before the check, which hides the outline for as long as a drag lasts.
    _isDraged = true;
    CheckOutline();
}

void OutlineHandler::OnWorkerDroped() {
    _isDraged = false;
    CheckOutline();
}

void OutlineHandler::ShowOutline(bool green) {
    if (_outlineManager != nullptr) {
        _outlineManager->Show(Controller(), green ? fx::EOutlineType::Green : fx::EOutlineType::Red);
    }
}

void OutlineHandler::HideOutline() {
    if (_outlineManager != nullptr) _outlineManager->Hide(Controller());
}

void OutlineHandler::CheckOutline() {
    StateController& c = Controller();
    // Resources are left out of this list on purpose of the colours: a shortage alone must still
    // reach ShowOutline and give red.
    if (!_isPathAvailable || !c.IsShowingOutline() || _isTaskCreated != nullptr || _isDraged || !_isWorkerAvailable ||
        !c.IsLightAvailable() || !_isWorkerPathAvailable) {
        HideOutline();
        return;
    }
    ShowOutline(_isResourcesAvailable);
}

void OutlineHandler::CheckWorkerAvailable(EWorkerType workerType) {
    const EWorkerType own = ObjectWorkerType();
    // Workers of another type cannot change the answer for this object, so their events cost no
    // redraw. Objects worked by the player keep the start value true.
    if (own == EWorkerType::Player || workerType != own) return;
    if (_workerManager != nullptr) {
        const bool multiclick = _taskManager != nullptr &&
                                _taskManager->GetMode() == TaskManager::ETaskManagerMode::Multiclick &&
                                TaskManager::IsMulticlickAvailableForWorker(workerType);
        // With a count of 2, the multiclick branch is content with two workers of the type even if
        // one is busy, while the other branch needs both free.
        _isWorkerAvailable = multiclick ? _workerManager->HasWorkers(workerType, GetWorkerCount())
                                        : _workerManager->HasFreeWorkers(workerType, GetWorkerCount());
    }
    // Also reached without a worker manager, when the flag is unchanged: callers such as the
    // TaskRemovedSignal handler rely on this redraw after changing other flags.
    CheckOutline();
}

}  // namespace level
