/*
 * Keeps one hint bubble in step with an object's cost, stock, path and task. Signal callbacks
 * refresh their part of the cached flags and then call UpdateHint, which decides afresh whether a
 * bubble belongs on screen and spawns, redraws or despawns it. _uiHint records what is shown, so
 * repeated calls don't spawn a second bubble.
 */
#include "level/interactables/handlers/hints/AdditionalTutorialHandler.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/hints/UIHint.h"

namespace level {

namespace {

// Up has no flag of its own and gives None. For a short stock and the side Left, UpdateHint
// combines ErrorNoResources with Left.
ui::UIHintType SideFlag(EHintPositionType side) {
    switch (side) {
        case EHintPositionType::Right: return ui::UIHintType::Right;
        case EHintPositionType::Left: return ui::UIHintType::Left;
        case EHintPositionType::Down: return ui::UIHintType::Down;
        case EHintPositionType::Up: break;
    }
    return ui::UIHintType::None;
}

}  // namespace

AdditionalTutorialHandler::AdditionalTutorialHandler(platform::signals::SignalBus& signalBus,
                                                     platform::di::Lazy<StateController> stateController,
                                                     ResourceManager* resourceManager, ui::UIHintPool* hintPool,
                                                     platform::di::Lazy<AviabilityHandler> aviabilityHandler)
    : _signalBus(signalBus),
      _stateController(stateController),
      _resourceManager(resourceManager),
      _hintPool(hintPool),
      _aviabilityHandler(aviabilityHandler) {}

void AdditionalTutorialHandler::Initialize() {
    _subscriptions.Add<ResourceChangedSignal>(_signalBus, [this](const ResourceChangedSignal&) { OnResourceChanged(); });
    _subscriptions.Add<PathChangedSignal>(_signalBus, [this](const PathChangedSignal&) { OnPathChanged(); });
    _subscriptions.Add<TaskCreatedSignal>(_signalBus, [this](const TaskCreatedSignal& s) { OnTaskCreated(s); });
    _subscriptions.Add<TaskStatusChangedSignal>(_signalBus,
                                                [this](const TaskStatusChangedSignal& s) { OnTaskStatusChanged(s); });
    _subscriptions.Add<StateChangedSignal>(_signalBus, [this](const StateChangedSignal&) { OnStateChanged(); });
}

void AdditionalTutorialHandler::Dispose() { _subscriptions.Clear(); }

void AdditionalTutorialHandler::OnResourceChanged() {
    _isResourceAvailable = _aviabilityHandler->IsResourcesAvailable();
    UpdateHint();
}

void AdditionalTutorialHandler::OnPathChanged() {
    _isPathAvailable = _aviabilityHandler->IsPathAvailable();
    UpdateHint();
}

// Both flags are re-read before the redraw, because UpdateHint works from the cached copies; a
// stale resource flag would give the bubble the wrong colour and type.
void AdditionalTutorialHandler::OnStateChanged() {
    _isResourceAvailable = _aviabilityHandler->IsResourcesAvailable();
    _isPathAvailable = _aviabilityHandler->IsPathAvailable();
    UpdateHint();
}

void AdditionalTutorialHandler::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (signal.Task == nullptr || !signal.Task->IsTarget(*_stateController)) return;
    _isTaskCreated = true;
    UpdateHint();
}

// Finished or Done ends the subscriptions first, so no later signal redraws the hint; the closing
// UpdateHint still runs and, with _isTaskCreated set, takes the removal branch. Cancelled lowers
// the flag, so the bubble can return in the same call.
void AdditionalTutorialHandler::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.Task == nullptr || !signal.Task->IsTarget(*_stateController)) return;
    if (signal.ETaskStatus == ETaskStatus::Finished || signal.ETaskStatus == ETaskStatus::Done) {
        Dispose();
    } else if (signal.ETaskStatus == ETaskStatus::Cancelled) {
        _isTaskCreated = false;
    }
    UpdateHint();
}

void AdditionalTutorialHandler::UpdateHint() {
    StateController& controller = *_stateController;
    const auto balance = controller.GetBalanceSettings();
    // Missing balance settings count as an empty cost, and an empty cost gets no bubble, as there
    // would be nothing to list.
    const ResourceStacks cost = balance != nullptr ? balance->Cost : ResourceStacks{};
    // _isResourceAvailable is left out of this condition: a shortage changes the bubble's type and
    // colour but does not hide it.
    if (!cost.empty() && _isPathAvailable && controller.IsInteractable() && !_isTaskCreated && _hintPool != nullptr) {
        const ResourceStacks stock = _resourceManager != nullptr ? _resourceManager->GetResources(cost) : ResourceStacks{};
        const EHintPositionType side = controller.GetHintTutorialPosition();
        const ui::UIHintType type =
            (_isResourceAvailable ? ui::UIHintType::Require : ui::UIHintType::ErrorNoResources) | SideFlag(side);
        ui::UIRowDefinitionMixed row;
        row.Color = _isResourceAvailable ? kAvailableColor : kNotAvailableColor;
        row.ResourcesNotEnough = stock;
        row.Resources = cost;
        // Noted before the spawn, because _uiHint is set in both cases by the time the fade is
        // decided.
        const bool isNew = _uiHint == nullptr;
        if (isNew) {
            _uiHint = _hintPool->Spawn(&controller, type);
        } else {
            // The rows of the last draw must go first, or AddRow would add the cost to a bubble
            // that already lists it.
            _uiHint->ClearRows().SetType(type);
        }
        _uiHint->AddRow(row).SetPosition(controller.GetHintPosition(side)).SetMediumHint();
        if (isNew) _uiHint->FadeIn();
        return;
    }
    if (_uiHint != nullptr) {
        if (_hintPool != nullptr) _hintPool->Despawn(_uiHint);
        // Dropping the pointer makes the next UpdateHint spawn a bubble and not write to one
        // already handed back to the pool.
        _uiHint = nullptr;
    }
}

}  // namespace level
