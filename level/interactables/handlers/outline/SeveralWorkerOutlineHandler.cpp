/*
 * Reduces the path, drag, worker and resource flags to one choice between hiding the outline and
 * showing it with a flag. CheckWorkerAvailable refreshes the free-worker flag before passing on to
 * CheckOutline, while a stopped CancelTask bonus goes there directly.
 */
#include "level/interactables/handlers/outline/SeveralWorkerOutlineHandler.h"

#include "core/enums/BonusType.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/EWorkerType.h"
#include "meta/economy/BonusSignals.h"

namespace level {

void SeveralWorkerOutlineHandler::Initialize() {
    OutlineHandler::Initialize();
    // The lambda holds this, so the subscription has to be cleared in Dispose before the handler
    // goes away.
    _bonusSubscription.Add<meta::StopBonusSignal>(_signalBus, [this](const meta::StopBonusSignal& s) {
        if (s.BonusType == core::BonusType::CancelTask) CheckOutline();
    });
}

void SeveralWorkerOutlineHandler::Dispose() {
    OutlineHandler::Dispose();
    _bonusSubscription.Clear();
}

void SeveralWorkerOutlineHandler::CheckWorkerAvailable(EWorkerType workerType) {
    const EWorkerType own = ObjectWorkerType();
    if (own == EWorkerType::Player || workerType != own) return;
    // Without a worker manager the flag keeps its last value and the outline is still
    // re-evaluated.
    if (_workerManager != nullptr) _isWorkerAvailable = _workerManager->HasFreeWorkers(workerType, 1);
    CheckOutline();
}

void SeveralWorkerOutlineHandler::CheckOutline() {
    StateController& c = Controller();
    auto* holder = dynamic_cast<IWorkerHandlerProvider*>(&c);
    // A controller that provides no worker handler counts as having 0 workers.
    const int atTarget = holder != nullptr ? holder->GetCurrentWorkerCount() : 0;
    if (!_isPathAvailable || !c.IsShowingOutline() || _isDraged || !_isWorkerAvailable || !_isWorkerPathAvailable ||
        atTarget >= GetWorkerCount()) {
        HideOutline();
        return;
    }
    // With 0 workers at the target, no resources and no task the argument is false; with 1 of 3
    // there it is true whatever the resources.
    ShowOutline(!(atTarget < 1 && !_isResourcesAvailable && _isTaskCreated == nullptr));
}

}  // namespace level
