/*
 * Ties an object's use to helper objects elsewhere in the level. On PreGameplay it collects the
 * controllers whose object name contains "Handler", and its interaction, availability and outline
 * checks then need at least one of them in state 1. Before that collection the list is empty, so
 * all three checks answer false.
 */
#include "level/interactables/kinds/manytap/TigerStateController.h"

#include "app/flow/GameSignals.h"
#include "level/interactables/kinds/BonusRecheck.h"
#include "level/tasks/registry/InteractableManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

void TigerStateController::Construct(InteractableManager& interactableManager) {
    _interactableManager = &interactableManager;
}

void TigerStateController::Initialize() {
    StateController::Initialize();
    _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
        [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
}

void TigerStateController::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (signal == nullptr || signal->NewGameState != save::GameState::PreGameplay) return;
    // Cleared first, so entering PreGameplay again does not list a handler twice.
    _handlers.clear();
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(target);
        if (controller == nullptr || controller->GetGameObject() == nullptr) continue;
        // The match is case-sensitive and can be anywhere in the name, so renaming a scene object
        // can add or remove a handler.
        if (controller->GetGameObject()->name().find("Handler") != std::string::npos) _handlers.push_back(controller);
    }
}

std::vector<StateController*> TigerStateController::GetHandlers() const {
    std::vector<StateController*> handlers;
    for (const auto& handler : _handlers) {
        // A handle may outlive its controller; dead ones are left out here and count as not ready
        // in IsAnyHandlerReady.
        if (StateController* controller = handler.Get()) handlers.push_back(controller);
    }
    return handlers;
}

bool TigerStateController::IsAnyHandlerReady() const {
    return std::any_of(_handlers.begin(), _handlers.end(), [](const auto& handler) {
        StateController* controller = handler.Get();
        return controller != nullptr && controller->GetCurrentStateIndex() == 1;
    });
}

bool TigerStateController::IsInteractable() { return StateController::IsInteractable() && IsAnyHandlerReady(); }
bool TigerStateController::IsAvailable() { return StateController::IsAvailable() && IsAnyHandlerReady(); }
bool TigerStateController::IsShowingOutline() { return StateController::IsShowingOutline() && IsAnyHandlerReady(); }

void TigerStateController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // The step is made here after the base handling, and the bonus recheck comes last so that it
    // runs after the state change.
    NextState();
    BonusRecheck::Hammer(*_signalBus);
}

void TigerStateController::OnDestroyed() {
    _gameStateChanged.Reset();
    StateController::OnDestroyed();
}

}  // namespace level
