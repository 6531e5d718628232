/*
 * A building state that lets the player choose which resource to get. Tap moves Ready to
 * WaitingCommand and announces the choice; OnClick stores the type, moves to Waiting and either
 * queues a task or, under a hammer bonus, finishes at once. OnInteractionFinished then hands out
 * only the chosen type and starts the restore. _currentState guards these steps, so a call out of
 * order is ignored, while _currentType carries the choice through to the drop.
 */
#include "level/interactables/states/switch/SwitchRestoreableState.h"

#include "fx/effects/resources/FXDropResourcesManager.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/ai/DropResources.h"
#include "meta/economy/BonusSignals.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/chooser/ResourcesSelectingSignals.h"
#include "ui/hud/hints/UIHint.h"
#include "ui/hud/hints/UIRowDefinition.h"

namespace level {

void SwitchRestoreableState::Construct(TaskManager* taskManager, platform::di::Lazy<IStateController> stateController) {
    _taskManager = taskManager;
    // Kept lazy and resolved only in OnClick, where the controller is needed as the task's target.
    _stateController = stateController;
    auto balance = GetBalanceSettings();
    if (balance != nullptr) {
        _currentTimeout = balance->FloatParam0;
        _maxTimeout = balance->FloatParam0;
    }
}

void SwitchRestoreableState::Enter() {
    RestoreableState::Enter();
    if (_signalBus == nullptr || _subscribed) return;
    // Undeclared signals are skipped, yet _subscribed covers the whole group, so Unsubscribe uses
    // the Try form for all four.
    if (_signalBus->IsDeclared<TaskRemovedSignal>()) {
        _signalBus->Subscribe<TaskRemovedSignal>(this, &SwitchRestoreableState::OnTaskRemoved);
    }
    if (_signalBus->IsDeclared<meta::StartBonusSignal>()) {
        _signalBus->Subscribe<meta::StartBonusSignal>(this, &SwitchRestoreableState::OnStartBonus);
    }
    if (_signalBus->IsDeclared<meta::StopBonusSignal>()) {
        _signalBus->Subscribe<meta::StopBonusSignal>(this, &SwitchRestoreableState::OnStopBonus);
    }
    if (_signalBus->IsDeclared<meta::CancelBonusSignal>()) {
        _signalBus->Subscribe<meta::CancelBonusSignal>(this, &SwitchRestoreableState::OnCancelBonus);
    }
    _subscribed = true;
}

void SwitchRestoreableState::Exit() {
    RestoreableState::Exit();
    Unsubscribe();
}

void SwitchRestoreableState::OnDestroy() {
    Unsubscribe();
    RestoreableState::OnDestroy();
}

void SwitchRestoreableState::Unsubscribe() {
    // The flag is set only after Enter found a bus, so the pointer needs no check here. It also
    // makes the call from OnDestroy return at once when Exit already ran.
    if (!_subscribed) return;
    _signalBus->TryUnsubscribe<TaskRemovedSignal>(this, &SwitchRestoreableState::OnTaskRemoved);
    _signalBus->TryUnsubscribe<meta::StartBonusSignal>(this, &SwitchRestoreableState::OnStartBonus);
    _signalBus->TryUnsubscribe<meta::StopBonusSignal>(this, &SwitchRestoreableState::OnStopBonus);
    _signalBus->TryUnsubscribe<meta::CancelBonusSignal>(this, &SwitchRestoreableState::OnCancelBonus);
    _subscribed = false;
}

void SwitchRestoreableState::Tap() {
    if (_currentState != EState::Ready) return;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::ResourcesSelectingSignal{this});
    // Set after the signal, so a listener that calls OnClick from inside it is refused, the state
    // still being Ready; the choice has to come later.
    _currentState = EState::WaitingCommand;
}

void SwitchRestoreableState::OnClick(EResourceType type) {
    if (_currentState != EState::WaitingCommand) return;
    _currentState = EState::Waiting;
    _currentType = type;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::ResourcesSelectedSignal{this});
    // The hammer needs no task. Waiting was set above because OnInteractionFinished accepts no
    // other state; clearing the flag afterwards sends the next choice through the task manager
    // again.
    if (_isApplyBonus) {
        OnInteractionFinished(_multiplierBonus);
        _multiplierBonus = 1;
        _isApplyBonus = false;
        return;
    }
    // The task is aimed at the controller, not at this state. If it cannot be queued the state
    // falls back to Ready; otherwise it would stay in Waiting with no task whose removal could
    // release it.
    auto* target = dynamic_cast<ITaskTarget*>(&_stateController.Get());
    if (_taskManager == nullptr || target == nullptr || !_taskManager->TryPushTask(*target, ETaskPriority::Low, false)) {
        _currentState = EState::Ready;
    }
}

void SwitchRestoreableState::OnCancel() {
    _currentState = EState::Ready;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::ResourcesSelectedSignal{this});
}

void SwitchRestoreableState::SetReady(bool isSilently) {
    RestoreableState::SetReady(isSilently);
    // Sent here too because a choice may still be open, as when BonusChanged calls this.
    if (_signalBus != nullptr) _signalBus->TryFire(ui::ResourcesSelectedSignal{this});
}

void SwitchRestoreableState::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (signal.Task == nullptr || _currentState != EState::Waiting) return;
    // The removed task may belong to another building, so only one whose controller currently runs
    // this very state counts.
    auto* controller = dynamic_cast<IStateController*>(&signal.Task->GetTarget());
    if (controller != nullptr && controller->GetCurrentState() == static_cast<IState*>(this)) {
        _currentState = EState::Ready;
    }
}

void SwitchRestoreableState::BonusChanged(core::BonusType bonusType) {
    // A change of the hammer bonus withdraws an open choice, unless the hammer itself opened it,
    // which _isApplyBonus marks.
    if (bonusType == core::BonusType::MultifunctionalHammer && _currentState == EState::WaitingCommand &&
        !_isApplyBonus) {
        SetReady(true);
    }
}

void SwitchRestoreableState::OnStartBonus(const meta::StartBonusSignal& signal) { BonusChanged(signal.BonusType); }
void SwitchRestoreableState::OnStopBonus(const meta::StopBonusSignal& signal) { BonusChanged(signal.BonusType); }
void SwitchRestoreableState::OnCancelBonus(const meta::CancelBonusSignal& signal) { BonusChanged(signal.BonusType); }

void SwitchRestoreableState::ApplyHammerBonus(float multiplier) {
    // Both fields are set before Tap, so they are in place when OnClick reads them.
    _isApplyBonus = true;
    _multiplierBonus = static_cast<int>(multiplier);
    Tap();
}

void SwitchRestoreableState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    if (_currentState != EState::Waiting) return;
    _isInteractaion = false;
    // On a return home nothing is handed out, but the sound and the restore still follow.
    if (!_isReturnHome) {
        auto balance = GetBalanceSettings();
        if (balance != nullptr) {
            for (const ResourceStack& stack : balance->Give) {
                if (stack.ResourceType == _currentType) DropResources(GetPosition(), ResourceStacks{stack.Copy()});
            }
        }
    }
    PlayOnce(AudioSettings.Finish);
    SetRestore();
}

// Works on a copy, so the balance stays unchanged. Each stack gains the first extra of its own
// type: Food 2 with an extra Food 1 gives 3. A type without an extra keeps its count, and types
// found only among the extras are not added.
ResourceStacks SwitchRestoreableState::RaisedByAdditional(const ResourceStacks& stacks) const {
    ResourceStacks raised = CopyStacks(stacks);
    if (!_isAdditionalResources) return raised;
    for (ResourceStack& stack : raised) {
        for (const ResourceStack& extra : _additionalResourceStacks) {
            if (extra.ResourceType == stack.ResourceType) {
                stack.ResourceCount += extra.ResourceCount;
                break;
            }
        }
    }
    return raised;
}

std::shared_ptr<level::DropResources> SwitchRestoreableState::GetDropResources() {
    auto drop = RestoreableState::GetDropResources();
    ResourceStacks kept;
    for (const ResourceStack& stack : drop->ResourceStacks) {
        // Narrows the base answer to the chosen type, in line with what OnInteractionFinished
        // drops.
        if (stack.ResourceType == _currentType) kept.push_back(stack);
    }
    drop->ResourceStacks = std::move(kept);
    return drop;
}

void SwitchRestoreableState::DropResources(const platform::engine::Vector3& position, const ResourceStacks& resources) {
    (void)position;
    const platform::engine::Vector3 at = transform().position();
    // Base amount and extras are pushed and animated apart, while the floating effect shows the
    // sum. For a stack of 2 with an extra of 1, Push gets 2 and then 1, and the floating effect
    // gets 3.
    const ResourceStacks floating = RaisedByAdditional(resources);
    if (_fxDropResourcesManager != nullptr) _fxDropResourcesManager->DropResources(at, resources, false, false);
    if (_resourceManager != nullptr) _resourceManager->Push(resources);
    if (_isAdditionalResources) {
        // Only the extra of the chosen resource, not the whole additional list.
        ResourceStacks extras;
        for (const ResourceStack& extra : _additionalResourceStacks) {
            for (const ResourceStack& stack : resources) {
                if (stack.ResourceType == extra.ResourceType) {
                    extras.push_back(extra.Copy());
                    break;
                }
            }
        }
        if (_fxDropResourcesManager != nullptr) _fxDropResourcesManager->DropResources(at, extras, true, false);
        if (_resourceManager != nullptr) _resourceManager->Push(extras);
    }
    if (_fxFloatingResourcesManager != nullptr) _fxFloatingResourcesManager->DropResources(at, floating, false);
}

void SwitchRestoreableState::OnHintShown(ui::UIHint* hint) {
    auto balance = GetBalanceSettings();
    if (hint == nullptr || balance == nullptr) return;
    if (!balance->Cost.empty()) {
        ui::UIRowDefinitionNegative cost;
        cost.Resources = CopyStacks(balance->Cost);
        hint->SetType(ui::UIHintType::Require).SetPosition(GetHintPosition(EHintPositionType::Up)).AddRow(cost).FitToScreen();
    }
    if (!balance->Give.empty()) {
        ui::UIRowDefinitionSlash give;
        // The hint lists every type on offer, not just _currentType, with the extras already
        // added.
        give.Resources = RaisedByAdditional(balance->Give);
        hint->SetType(ui::UIHintType::Give).SetPosition(GetHintPosition(EHintPositionType::Up)).AddRow(give).FitToScreen();
    }
}

}  // namespace level
