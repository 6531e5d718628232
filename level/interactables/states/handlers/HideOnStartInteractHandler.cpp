/*
 * Switches off a list of objects when a task aimed at this interactable starts running in the
 * right state. Each task status signal passes through the filters in OnTaskStatusChanged, and
 * nothing here switches the objects on again.
 */
#include "level/interactables/states/handlers/HideOnStartInteractHandler.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace level {

void HideOnStartInteractHandler::Construct(platform::signals::SignalBus& signalBus, StateController& stateController) {
    _signalBus = &signalBus;
    _stateController = &stateController;
    _parentBaseState = GetComponentInParent<BaseState>(true);
    _signalBus->Subscribe<TaskStatusChangedSignal>(this, &HideOnStartInteractHandler::OnTaskStatusChanged);
}

void HideOnStartInteractHandler::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.Task == nullptr || signal.ETaskStatus != ETaskStatus::Running) return;
    // Compares addresses as ITaskTarget pointers, since a base part may lie at another address
    // than the whole object.
    if (&signal.Task->GetTarget() != static_cast<ITaskTarget*>(_stateController)) return;
    // The null check matters when no state was found: a null current state would otherwise count
    // as a match.
    if (_parentBaseState == nullptr || _stateController->GetCurrentState() != _parentBaseState) return;
    for (const auto& object : _needHiddenGameObjects) {
        if (auto* hidden = object.Get()) hidden->SetActive(false);
    }
}

void HideOnStartInteractHandler::OnDestroy() {
    // The bus is null if Construct never ran.
    if (_signalBus != nullptr) {
        _signalBus->TryUnsubscribe<TaskStatusChangedSignal>(this, &HideOnStartInteractHandler::OnTaskStatusChanged);
    }
}

void HideOnStartInteractHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_needHiddenGameObjects", _needHiddenGameObjects);
}

}  // namespace level
