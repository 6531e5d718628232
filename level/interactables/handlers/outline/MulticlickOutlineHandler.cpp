/*
 * Keeps cached answers about resources, workers, worker path, own task and drag up to date from
 * signals, and turns them into a green, red or absent outline. Signal handlers first refresh the
 * flags their event can change and then call CheckOutline, directly or through
 * CheckWorkerAvailable, which ends in it. Since CheckOutline is virtual, a subclass changes the
 * decision without touching the subscriptions. Whether the state shows outlines and whether the
 * object is lit are not cached but asked of the controller at each check.
 */
#include "level/interactables/handlers/outline/MulticlickOutlineHandler.h"

#include "app/flow/GameSignals.h"
#include "fx/effects/outline/FXOutlineManager.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/handlers/outline/OutlineQueries.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/signals/SignalBus.h"

namespace level {

namespace {
// A signal without a worker counts as one about type Worker, so objects of that type still
// refresh.
EWorkerType TypeOf(IWorker* worker) { return worker != nullptr ? worker->GetWorkerType() : EWorkerType::Worker; }
}  // namespace

MulticlickOutlineHandler::MulticlickOutlineHandler(platform::signals::SignalBus& signalBus,
                                                   platform::di::Lazy<StateController> controller,
                                                   WorkerManager* workerManager, fx::FXOutlineManager* outlineManager,
                                                   ResourceManager* resourceManager, TaskManager* taskManager)
    : _signalBus(signalBus),
      _controller(controller),
      _workerManager(workerManager),
      _outlineManager(outlineManager),
      _resourceManager(resourceManager),
      _taskManager(taskManager) {}

// Type and count are read from the balance record at each call and not stored, so they follow the
// record the controller currently gives.
EWorkerType MulticlickOutlineHandler::ObjectWorkerType() const { return outline::ObjectWorkerType(Controller()); }
int MulticlickOutlineHandler::GetWorkerCount() { return outline::ObjectWorkerCount(Controller()); }

void MulticlickOutlineHandler::Initialize() {
    auto& bus = _signalBus;
    _subscriptions.Add<app::GameStateChangedSignalPtr>(bus, [this](const app::GameStateChangedSignalPtr& s) {
        // Acts just on the step out of LevelLoading; other game state changes leave the outline
        // alone.
        if (s == nullptr || s->OldGameState != save::GameState::LevelLoading) return;
        CheckWorkerAvailable(ObjectWorkerType());
        CheckWorkerPathAvailable();
        // CheckWorkerAvailable may already have drawn with the older path flag, or returned early
        // without drawing. This last call draws with both answers fresh.
        CheckOutline();
    });
    _subscriptions.Add<ResourcesAviabilityChangedSignal>(bus, [this](const ResourcesAviabilityChangedSignal& s) {
        // The same value again changes nothing, so the redraw is saved.
        if (s.Flag == _isResourcesAvailable) return;
        _isResourcesAvailable = s.Flag;
        CheckOutline();
    });
    _subscriptions.Add<StateChangedSignal>(bus, [this] { CheckOutline(); });
    _subscriptions.Add<InteractionFinishedSignal>(bus, [this] { CheckOutline(); });
    // A change of stock moves no worker and no blocker: the cached path flag stands.
    _subscriptions.Add<ResourceChangedSignal>(bus, [this] { CheckOutline(); });
    _subscriptions.Add<PathChangedSignal>(bus, [this] {
        // Objects worked by the player keep their cached path flag here, but are still redrawn.
        if (ObjectWorkerType() != EWorkerType::Player) CheckWorkerPathAvailable();
        CheckOutline();
    });
    _subscriptions.Add<TaskRemovedSignal>(bus, [this](const TaskRemovedSignal& s) {
        // The pointer is compared too, because a newer task may have taken its place: if task A
        // was followed by B, the removal of A must not clear B and bring the outline back.
        // Clearing comes before CheckWorkerAvailable so that its redraw no longer sees the removed
        // task.
        if (outline::IsTaskFor(s.Task, Controller()) && s.Task == _isTaskCreated) _isTaskCreated = nullptr;
        CheckWorkerAvailable(outline::TargetWorkerType(s.Task));
    });
    _subscriptions.Add<TaskCreatedSignal>(bus, [this](const TaskCreatedSignal& s) {
        // Holding the task hides the outline until that same task finishes, is cancelled or is
        // removed. Tasks of other objects are not stored, but they still refresh the path flag
        // below.
        if (outline::IsTaskFor(s.Task, Controller())) _isTaskCreated = s.Task;
        CheckWorkerPathAvailable();
        CheckOutline();
    });
    _subscriptions.Add<TaskStatusChangedSignal>(bus, [this](const TaskStatusChangedSignal& s) {
        const bool cancelled = s.ETaskStatus == ETaskStatus::Cancelled;
        // A cancelled task refreshes the path flag even if it belongs to another object. The
        // redraw below is for own tasks, so in the other case the new flag shows at the next
        // check.
        if (cancelled) CheckWorkerPathAvailable();
        if ((s.ETaskStatus == ETaskStatus::Finished || cancelled) && outline::IsTaskFor(s.Task, Controller())) {
            if (s.Task == _isTaskCreated) _isTaskCreated = nullptr;
            CheckOutline();
        }
    });
    _subscriptions.Add<WorkerBusySignal>(bus, [this](const WorkerBusySignal& s) {
        // The path must be refreshed before the availability, since CheckWorkerAvailable ends in a
        // redraw that reads the path flag. The other way round, the outline would be drawn from
        // the old path.
        CheckWorkerPathAvailable();
        CheckWorkerAvailable(TypeOf(s.Worker));
    });
    _subscriptions.Add<WorkerFreeSignal>(bus, [this](const WorkerFreeSignal& s) {
        CheckWorkerPathAvailable();
        CheckWorkerAvailable(TypeOf(s.Worker));
    });
    _subscriptions.Add<WorkerCreatedSignal>(bus,
                                            [this](const WorkerCreatedSignal& s) { CheckWorkerAvailable(TypeOf(s.Worker)); });
    _subscriptions.Add<app::WorkerDragedSignal>(bus, [this](const app::WorkerDragedSignal& s) { OnWorkerDraged(s); });
    _subscriptions.Add<app::WorkerDropedSignal>(bus, [this] { OnWorkerDroped(); });
    _subscriptions.Add<fx::OutlineUpdatedSignal>(bus, [this](const fx::OutlineUpdatedSignal& s) {
        // The signal goes to every handler on the bus, so each one compares the target's address
        // with its own controller.
        if (s.Target != static_cast<IOutlineProvider*>(&Controller())) return;
        if (ObjectWorkerType() != EWorkerType::Player) CheckWorkerPathAvailable();
        CheckOutline();
    });
    _subscriptions.Add<LateCreatedSignal>(bus, [this] {
        if (ObjectWorkerType() != EWorkerType::Player) {
            CheckWorkerPathAvailable();
            CheckWorkerAvailable(ObjectWorkerType());
            auto balance = Controller().GetBalanceSettings();
            if (_resourceManager != nullptr) {
                // Sets the resource flag from the stock directly, because it starts false and
                // otherwise changes just on ResourcesAviabilityChangedSignal. A state without a
                // balance record is asked about an empty cost.
                _isResourcesAvailable = _resourceManager->HasResources(balance != nullptr ? balance->Cost : ResourceStacks{});
            }
        }
        CheckOutline();
    });
    _subscriptions.Add<LightChangedSignal>(bus, [this] { CheckOutline(); });
    // The flag starts false, which IsHidden takes as a reason to hide, so it is computed once here
    // without waiting for a worker or path event.
    CheckWorkerPathAvailable();
}

// The subscribed lambdas hold this, so they must be ended before the handler is destroyed.
void MulticlickOutlineHandler::Dispose() { _subscriptions.Clear(); }

void MulticlickOutlineHandler::CheckWorkerPathAvailable() {
    if (_workerManager == nullptr || _taskManager == nullptr) {
        _isWorkerPathAvailable = true;  // a level without workers puts no worker in the way
        return;
    }
    StateController& c = Controller();
    const EWorkerType own = ObjectWorkerType();
    // Only whether some worker gets there counts; each worker is judged on its own.
    // The list is the manager's, kept for every object of the sub-level and type
    // (a level asks this of each object on every task and worker event).
    _isWorkerPathAvailable =
        _taskManager->CheckAnyPathAvailableWithPrediction(c, _workerManager->WorkersOf(c.GetSubLevelType(), own));
}

void MulticlickOutlineHandler::OnWorkerDraged(const app::WorkerDragedSignal&) {
    // The flag is set before the check, so the outline goes away at once for a drag of any worker,
    // whatever its type.
    _isDraged = true;
    CheckOutline();
}

void MulticlickOutlineHandler::OnWorkerDroped() {
    _isDraged = false;
    CheckOutline();
}

void MulticlickOutlineHandler::ShowOutline(bool green) {
    if (_outlineManager != nullptr) {
        _outlineManager->Show(Controller(), green ? fx::EOutlineType::Green : fx::EOutlineType::Red);
    }
}

void MulticlickOutlineHandler::HideOutline() {
    if (_outlineManager != nullptr) _outlineManager->Hide(Controller());
}

// Own task, drag and worker path come from cached flags, so a handler has to update them before it
// asks for a check.
bool MulticlickOutlineHandler::IsHidden() {
    StateController& c = Controller();
    return !c.IsShowingOutline() || _isTaskCreated != nullptr || _isDraged || !c.IsLightAvailable() ||
           !_isWorkerPathAvailable;
}

void MulticlickOutlineHandler::CheckOutline() {
    if (IsHidden()) {
        HideOutline();
        return;
    }
    // A missing worker turns the outline red here, while OutlineHandler hides it in that case.
    ShowOutline(_isResourcesAvailable && _isWorkerAvailable);
}

// Refreshes the worker flag for one worker type and redraws. Callers pass the type their event was
// about, and the call ends without a redraw if that is not this object's type or if the object is
// worked by the player.
void MulticlickOutlineHandler::CheckWorkerAvailable(EWorkerType workerType) {
    const EWorkerType own = ObjectWorkerType();
    if (own == EWorkerType::Player || workerType != own) return;
    if (_workerManager != nullptr) {
        const bool multiclick = _taskManager != nullptr &&
                                _taskManager->GetMode() == TaskManager::ETaskManagerMode::Multiclick &&
                                TaskManager::IsMulticlickAvailableForWorker(workerType);
        // Multiclick mode asks for workers that exist, the other case for free ones. With a count
        // of 2 and two workers, one of them busy, the first gives true and the second false.
        // GetWorkerCount is virtual, so a subclass can change the number needed.
        _isWorkerAvailable = multiclick ? _workerManager->HasWorkers(workerType, GetWorkerCount())
                                        : _workerManager->HasFreeWorkers(workerType, GetWorkerCount());
    } else {
        // A level without a worker manager has nobody to wait for, so workers never turn the
        // outline red there.
        _isWorkerAvailable = true;
    }
    CheckOutline();
}

}  // namespace level
