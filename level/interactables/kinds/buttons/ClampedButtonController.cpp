/*
 * Holds a button down for the length of an interaction: press actions run at the start, cancel
 * actions at the end. Each worker's queued tasks lead it to the button, make it wait for the
 * others and then press; the primary worker also brings up the cancel button.
 */
#include "level/interactables/kinds/buttons/ClampedButtonController.h"

#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/waiting/AIWaitForOtherWorkers.h"
#include "level/workers/ai/working/AIPressingButtonTask.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/worker/IAIViewController.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/cancel/ICancelButtonManager.h"

namespace level {

void ClampedButtonController::Construct(ui::ICancelButtonManager* cancelButtonManager) {
    _cancelButtonManager = cancelButtonManager;
}

void ClampedButtonController::SubscrubeCancel(ButtonAction action) { AddButtonAction(Cancel, std::move(action)); }

void ClampedButtonController::OnInteractionStarted() {
    SendFsmEvent("ON_INTERACTION_STARTED");
    SetState(1);
    InvokePress();
}

// Does not call the base version, so the button never steps on from here: it goes to state 0
// whatever the completed flag says.
void ClampedButtonController::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    SendFsmEvent("ON_INTERACTION_FINISHED");
    SetState(0);
    InvokeButtonActions(Cancel, *this);
}

bool ClampedButtonController::IsAvailable() { return ButtonController::IsAvailable() && IsEmpty(); }

// The manager changes the status when it holds this very task for the button; otherwise the task
// is set directly.
void ClampedButtonController::SetStatus(Task& task, ETaskStatus status) {
    if (_taskManager != nullptr) {
        auto held = _taskManager->GetTaskForTarget(*this);
        if (held.get() == &task) {
            _taskManager->SetTaskStatus(held, status);
            return;
        }
    }
    task.SetStatus(status);
}

void ClampedButtonController::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                                      bool isPrimaryMode) {
    (void)aiFacade;
    // The function steps run later, so they go through this reference and do nothing once it
    // yields null.
    platform::engine::ObjectRef<ClampedButtonController> self(this);
    Task* taskPtr = &task;
    aiController.PushTask(std::make_unique<AIFunctionTask>([](IAIFacade& worker) {
        worker.GetViewController().SetVisibility(true);
    }));
    aiController.PushTask(std::make_unique<AIMoveToObjectTask>(&gameObject(), 0.0f, false));
    aiController.PushTask(std::make_unique<AIFunctionTask>([self, taskPtr](IAIFacade&) {
        if (auto* button = self.Get()) button->SetStatus(*taskPtr, ETaskStatus::WaitingOthers);
    }));
    aiController.PushTask(std::make_unique<AIWaitForOtherWorkers>(taskPtr));
    // Queued behind the wait, so WaitingCancel follows WaitingOthers, and only for the primary
    // worker.
    if (isPrimaryMode) {
        aiController.PushTask(std::make_unique<AIFunctionTask>([self, taskPtr](IAIFacade&) {
            auto* button = self.Get();
            if (button == nullptr) return;
            button->SetStatus(*taskPtr, ETaskStatus::WaitingCancel);
            button->SetBusy();
            if (button->_cancelButtonManager != nullptr) button->_cancelButtonManager->Spawn(*button);
        }));
    }
    aiController.PushTask(std::make_unique<AIPressingButtonTask>(this, this));
}

}  // namespace level
