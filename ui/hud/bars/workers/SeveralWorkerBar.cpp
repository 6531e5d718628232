/*
 * Handles the bar's cancel request by asking the state for its worker and progress, and does
 * nothing if the state lacks either interface.
 */
#include "ui/hud/bars/workers/SeveralWorkerBar.h"

#include "level/interactables/providers/IProgressProvider.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/workers/worker/IWorker.h"

namespace ui {

void SeveralWorkerBar::Cancel(level::BaseState* state) {
    auto* handler = dynamic_cast<level::IWorkerHandlerProvider*>(state);
    auto* progress = dynamic_cast<level::IProgressProvider*>(state);
    if (handler == nullptr || progress == nullptr) return;
    level::IWorker* worker = handler->GetWorker();
    const int count = handler->GetCurrentWorkerCount();
    // A lone worker at 0.4 can be cancelled, at exactly 0.5 no longer; with two or more, progress
    // does not matter.
    const bool mayCancel = (count == 1 && progress->GetCurrentProgress() < 0.5f) || count >= 2;
    if (mayCancel && worker != nullptr) worker->CancelTask();
}

}  // namespace ui
