/*
 * Switches the Interactable flag on another controller's current state and then moves its own
 * controller on. Enter either does this within the call or starts BlockWhenIdle, which polls once
 * a frame until the target is idle. Both routes end in SetTargetInteractable followed by Advance,
 * and the routine handle is what lets Exit cancel a wait in progress.
 */
#include "level/interactables/states/waiting/BlockObjectToggleState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/routines/Routines.h"
#include "platform/signals/SignalBus.h"

namespace level {
namespace {

platform::routines::Routine BlockWhenIdle(BlockObjectToggleState& state, platform::engine::ObjectRef<StateController> target) {
    platform::engine::ObjectRef<RestoreableState> restoreable;
    // The cast gives null for a target whose state does not regrow, and then only the task check
    // below decides.
    if (StateController* controller = target.Get()) restoreable = dynamic_cast<RestoreableState*>(controller->CurrentState());
    // The reference is read again after each frame. If the target disappears the loop ends, the
    // flag change below does nothing and the own controller still advances.
    while (target.Get() != nullptr) {
        RestoreableState* growing = restoreable.Get();
        if (!state.IsTargetBusy() && (growing == nullptr || growing->IsReady())) break;
        co_await platform::routines::NextFrame{};
    }
    state.SetTargetInteractable(false);
    // Nothing after this call touches the state, because advancing may already have run Exit,
    // which stops this routine.
    state.Advance();
    co_await platform::routines::NextFrame{};
}

}  // namespace

void BlockObjectToggleState::Construct(TaskManager* taskManager) { _taskManager = taskManager; }

void BlockObjectToggleState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_targetObject", _targetObject);
    fields.Field("_blockObjectToggle", _blockObjectToggle);
}

IInteractableTarget* BlockObjectToggleState::GetTarget() { return _targetObject.Get(); }

// A missing target or task manager counts as not busy, so neither can hold the wait up.
bool BlockObjectToggleState::IsTargetBusy() const {
    StateController* target = _targetObject.Get();
    return target != nullptr && _taskManager != nullptr && !_taskManager->CheckTaskNotDuplicated(*target);
}

// The flag is written to the state that is current now; other states of the target keep their own
// value.
void BlockObjectToggleState::SetTargetInteractable(bool flag) {
    StateController* target = _targetObject.Get();
    if (target == nullptr) return;
    if (auto* state = dynamic_cast<BaseState*>(target->CurrentState())) state->Interactable = flag;
}

void BlockObjectToggleState::Advance() {
    _stateController->NextState();
    if (_signalBus != nullptr) _signalBus->TryFire(PathChangedSignal{});
}

void BlockObjectToggleState::Enter() {
    BaseState::Enter();
    if (_targetObject.Get() == nullptr) {
        core::LogSystem::Error("[BlockObjectToggleState] No target interactable on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    if (!_blockObjectToggle) {
        SetTargetInteractable(true);
        Advance();
        return;
    }
    // Stopping an earlier wait first keeps at most one routine per state, even if Enter runs again
    // without Exit.
    platform::routines::StopRoutine(_routine);
    _routine = platform::routines::StartRoutine(*this, BlockWhenIdle(*this, _targetObject));
}

void BlockObjectToggleState::Exit() {
    // Left some other way, the wait must not block the target or advance later.
    platform::routines::StopRoutine(_routine);
    BaseState::Exit();
}

}  // namespace level
