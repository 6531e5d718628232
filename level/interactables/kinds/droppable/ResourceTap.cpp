/*
 * Collects the drop through one path, OnInteractionFinished, whether the player finished the
 * interaction or the level was won.
 */
#include "level/interactables/kinds/droppable/ResourceTap.h"

#include "app/flow/GameSignals.h"
#include "level/interactables/states/tap/ResourceTapState.h"
#include "platform/signals/SignalBus.h"

namespace level {

void ResourceTap::Initialize() {
    StateController::Initialize();
    _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
        [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
}

void ResourceTap::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // The step comes last because the base handling needs the state that was worked on to be still
    // current.
    NextState();
}

void ResourceTap::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    // The call is virtual, so a subclass's own collecting steps also run on victory, with a
    // multiplier of 1.
    if (signal != nullptr && signal->NewGameState == save::GameState::Victory) OnInteractionFinished(1);
}

void ResourceTap::SetResourceStack(const ResourceStacks& stacks, bool isAdditional) {
    if (auto* state = StateAs<ResourceTapState>()) state->SetResourceStack(stacks, isAdditional);
}

void ResourceTap::SetOverrideIcon(std::string icon) {
    if (auto* state = StateAs<ResourceTapState>()) state->SetOverrideIcon(std::move(icon));
}

void ResourceTap::OnDestroyed() {
    // Ends the subscription before the base teardown, as its handler captures this.
    _gameStateChanged.Reset();
    StateController::OnDestroyed();
}

}  // namespace level
