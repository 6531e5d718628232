/*
 * Does its work on the pre-press signal: OnWorkerDraged notes a worker of the matching type,
 * OnInputPreDown tries to make a task of it, and OnInputUp ends a drag whose task was refused.
 * _isDraged and _cancelDrag carry the state between these steps.
 */
#include "level/interactables/handlers/input/DroppableCustomInputHandler.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/signals/SignalBus.h"

namespace level {

void DroppableCustomInputHandler::Initialize() {
    InputHandler::Initialize();
    if (_signalBus->IsDeclared<app::InputPreDownSignal>()) {
        _signalBus->Subscribe<app::InputPreDownSignal>(this, &DroppableCustomInputHandler::OnInputPreDown);
    }
    if (_signalBus->IsDeclared<app::InputUpSignal>()) {
        _signalBus->Subscribe<app::InputUpSignal>(this, &DroppableCustomInputHandler::OnInputUp);
    }
}

void DroppableCustomInputHandler::OnDestroy() {
    // Read before the base OnDestroy, which may change the answer; the two extra signals could
    // otherwise stay subscribed.
    const bool subscribed = IsSubscribed();
    InputHandler::OnDestroy();
    if (!subscribed) return;
    _signalBus->TryUnsubscribe<app::InputPreDownSignal>(this, &DroppableCustomInputHandler::OnInputPreDown);
    _signalBus->TryUnsubscribe<app::InputUpSignal>(this, &DroppableCustomInputHandler::OnInputUp);
}

void DroppableCustomInputHandler::OnInputDown(const app::InputDownSignal&) {}

void DroppableCustomInputHandler::OnWorkerDraged(const app::WorkerDragedSignal& signal) {
    auto* facade = dynamic_cast<WorkerFacade*>(signal.Facade);
    if (facade != nullptr && facade->WorkerType == _stateController->GetWorkerType()) _isDraged = true;
}

void DroppableCustomInputHandler::OnInputPreDown(const app::InputPreDownSignal& signal) {
    if (!IsInputAccepted(signal.GameObject.Get())) return;
    if (_droppableTarget == nullptr || !_droppableTarget->IsDroppableState() || !_isDraged) return;
    // A target that already has a task changes nothing here: no drop is fired and _cancelDrag
    // stays as it was, so the drag goes on.
    if (_taskManager == nullptr || !_taskManager->CheckTaskNotDuplicated(*_stateController)) return;
    if (_taskManager->TryPushTask(*_stateController, ETaskPriority::Low, true)) {
        _signalBus->Fire(app::WorkerDropedSignal{});
    } else {
        _cancelDrag = true;
    }
}

// Releases come without a target check, so the flag alone picks out the one after a refused press;
// lowering it keeps later releases from firing another drop.
void DroppableCustomInputHandler::OnInputUp(const app::InputUpSignal&) {
    if (!_cancelDrag) return;
    _signalBus->Fire(app::WorkerDropedSignal{});
    _cancelDrag = false;
}

}  // namespace level
