/*
 * Remembers that the StartPack booster has arrived and from then on decides about the aura
 * whenever something that could affect it changes. The signals carry no data into that decision:
 * Check reads the path, the current balance settings and the booster's settings anew each time, so
 * it can be called at any moment and in any order.
 */
#include "level/interactables/handlers/effects/BoosterEffectHandler.h"

#include "fx/effects/aura/FXBoosterAuraManager.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "meta/economy/BoosterSceneHandler.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

// Only stores its arguments; the two Lazy ones are not followed until a Check runs after the
// booster has arrived.
BoosterEffectHandler::BoosterEffectHandler(platform::signals::SignalBus& signalBus,
                                           platform::di::Lazy<StateController> stateController,
                                           fx::FXBoosterAuraManager* auraManager,
                                           platform::di::Lazy<AviabilityHandler> aviabilityHandler,
                                           meta::BoosterSceneHandler* boosterSceneHandler)
    : _signalBus(signalBus),
      _stateController(stateController),
      _auraManager(auraManager),
      _aviabilityHandler(aviabilityHandler),
      _boosterSceneHandler(boosterSceneHandler) {}

void BoosterEffectHandler::Initialize() {
    _subscriptions.Add<PathAviabilityChangedSignal>(_signalBus, [this](const PathAviabilityChangedSignal&) { Check(); });
    _subscriptions.Add<InteractionFinishedSignal>(_signalBus, [this](const InteractionFinishedSignal&) { Check(); });
    _subscriptions.Add<StateChangedSignal>(_signalBus, [this](const StateChangedSignal&) { Check(); });
    _subscriptions.Add<PathChangedSignal>(_signalBus, [this](const PathChangedSignal&) { Check(); });
    _subscriptions.Add<AppliedBoosterSignal>(
        _signalBus, [this](const AppliedBoosterSignal& signal) { OnAppliedBooster(signal.BoosterType); });
}

void BoosterEffectHandler::Dispose() { _subscriptions.Clear(); }

void BoosterEffectHandler::OnAppliedBooster(core::BoosterType boosterType) {
    if (boosterType != core::BoosterType::StartPack) return;
    // Nothing in this class resets the flag, so one StartPack signal enables checks for the rest
    // of the handler's life. It must be set before Check, which returns at once without it.
    _isBoosterStart = true;
    Check();
}

void BoosterEffectHandler::Check() {
    if (!_isBoosterStart || _auraManager == nullptr) return;
    StateController& controller = *_stateController;
    const auto balance = controller.GetBalanceSettings();
    // Tested before the booster's settings are looked up, so a lost path or an empty yield hides
    // the aura even when those settings are missing.
    if (!_aviabilityHandler->IsPathAvailable() || balance == nullptr || balance->Give.empty()) {
        _auraManager->Hide(controller);
        return;
    }
    const meta::BoosterSceneHandler::Settings* booster =
        _boosterSceneHandler != nullptr ? _boosterSceneHandler->GetBoosterSettings(core::BoosterType::StartPack)
                                        : nullptr;
    // No scene handler or no StartPack settings means there is nothing to compare, and the aura
    // keeps its present state.
    if (booster == nullptr) return;
    // Compares types only: booster resources of wood and food match a yield of 2 food. An empty
    // booster list matches nothing.
    const bool inYield = std::any_of(booster->Resources.begin(), booster->Resources.end(), [&](const ResourceStack& s) {
        return std::any_of(balance->Give.begin(), balance->Give.end(),
                           [&](const ResourceStack& give) { return give.ResourceType == s.ResourceType; });
    });
    if (inYield) _auraManager->Show(controller);
}

}  // namespace level
