/*
 * Holds an interactable back until a list of others has reached its states. Entering lowers the
 * tap flag, logs unusable entries and subscribes to the level-wide state change signal; each such
 * signal evaluates the list again, and a full pass triggers the jump and raises the flag. Leaving
 * drops the subscription first and moves the listed controllers on afterwards, so signals caused
 * by those moves no longer reach this state.
 */
#include "level/interactables/states/waiting/WaitTargetsState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

#include <string>

namespace level {

void WaitTargetsState::Enter() {
    BaseState::Enter();
    Interactable = false;
    ReportBadTargets();
    _stateChanged.Reset();
    // Without a bus or a declaration of the signal the token stays empty, and no state change
    // triggers the check.
    if (_signalBus != nullptr && _signalBus->IsDeclared<StateChangedGlobalSignal>()) {
        _stateChanged = _signalBus->Subscribe<StateChangedGlobalSignal>(
            [this](const StateChangedGlobalSignal&) { CheckInteractionForTatgets(); });
    }
}

void WaitTargetsState::Exit() {
    BaseState::Exit();
    _stateChanged.Reset();
    // Copied: advancing a target may run level content that edits the list.
    const std::vector<TargetForWait> targets = TargetStateControllers;
    // The own controller is looked up only when a bus is present; otherwise own is null and the
    // comparison below skips null controllers instead.
    auto* own = _signalBus != nullptr ? &_stateController.Get() : nullptr;
    for (const TargetForWait& target : targets) {
        StateController* controller = target.Controller.Get();
        if (!target.IsValid() || controller == own) continue;
        controller->NextState();
    }
}

bool WaitTargetsState::CheckTargets() const {
    // The first failing entry ends the check. An empty list passes, so the next state change
    // already invites the tap.
    for (const TargetForWait& target : TargetStateControllers) {
        if (!target.CheckTarget()) return false;
    }
    return true;
}

void WaitTargetsState::CheckInteractionForTatgets() {
    if (!CheckTargets()) return;
    Jump();
    Interactable = true;
}

void WaitTargetsState::ReportBadTargets() {
    auto* own = _signalBus != nullptr ? &_stateController.Get() : nullptr;
    for (std::size_t i = 0; i < TargetStateControllers.size(); ++i) {
        const TargetForWait& target = TargetStateControllers[i];
        StateController* controller = target.Controller.Get();
        std::string problem;
        if (target.Controller.IsEmpty()) {
            problem = "names no interactable";
        } else if (controller != nullptr && controller == own) {
            // States count from 0: with 3 states, a target of 2 is accepted and a target of 3 is
            // reported.
            problem = "names its own interactable, which it will not advance";
        } else if (controller != nullptr && target.TargetState >= controller->GetStatesCount()) {
            problem = "waits for state " + std::to_string(target.TargetState) + " of " +
                      std::to_string(controller->GetStatesCount());
        }
        if (problem.empty()) continue;
        core::LogSystem::Error("[WaitTargetsState] Target " + std::to_string(i) + " of " +
                               core::GameObjectExtensions::GetScenePath(gameObject()) + " " + problem);
    }
}

void WaitTargetsState::OnDestroy() {
    _stateChanged.Reset();
    BaseState::OnDestroy();
}

void DescribeFields(platform::engine::FieldVisitor& fields, TargetForWait& record) {
    fields.Field("Controller", record.Controller);
    fields.Field("TargetState", record.TargetState);
}

void WaitTargetsState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("TargetStateControllers", TargetStateControllers);
}

}  // namespace level
