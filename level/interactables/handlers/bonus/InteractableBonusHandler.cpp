/*
 * Arms an object for the hammer, runs the strike and puts the object back, with three flags
 * deciding how each signal is treated. The active flag marks an object that takes part, the
 * applying flag spans the time from Apply to OnStrikeEnded, and the listen flag mirrors the update
 * subscription. Apply is reached through the callback that OnStartBonus gives the input handler;
 * the hammer manager then calls back into OnStrikeEnded, or Apply calls it directly when there is
 * no manager.
 */
#include "level/interactables/handlers/bonus/InteractableBonusHandler.h"

#include "core/enums/BonusType.h"
#include "fx/effects/signs/FXHammerManager.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/input/IInputHandler.h"
#include "level/interactables/providers/IIgnoreBonusProvider.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/HammerBonusApplied.h"
#include "platform/signals/SignalBus.h"

namespace level {

namespace {
constexpr core::BonusType kHammer = core::BonusType::MultifunctionalHammer;
}

InteractableBonusHandler::InteractableBonusHandler(platform::signals::SignalBus& signalBus,
                                                   platform::di::Lazy<StateController> controller,
                                                   platform::di::Lazy<IInputHandler> inputHandler,
                                                   meta::IBonusManager* bonusManager,
                                                   fx::FXHammerManager* hammerManager)
    : _signalBus(signalBus),
      _controller(controller),
      _inputHandler(inputHandler),
      _bonusManager(bonusManager),
      _hammerManager(hammerManager) {
    _subscriptions.Add<meta::StartBonusSignal>(
        _signalBus, [this](const meta::StartBonusSignal& s) { OnStartBonus(s.BonusType); });
    _subscriptions.Add<meta::CancelBonusSignal>(
        _signalBus, [this](const meta::CancelBonusSignal& s) { OnStopBonus(s.BonusType); });
    _subscriptions.Add<meta::StopBonusSignal>(
        _signalBus, [this](const meta::StopBonusSignal& s) { OnStopBonus(s.BonusType); });
}

// The strike callback may outlive this object. It holds only a weak pointer to the flag, so once
// the flag is false or freed it returns without touching the handler.
InteractableBonusHandler::~InteractableBonusHandler() { *_alive = false; }

void InteractableBonusHandler::Dispose() {
    _subscriptions.Clear();
    Unlisten();
}

void InteractableBonusHandler::Listen() {
    // A repeated start must not add a second update listener, or one update would run
    // OnUpdateBonus twice.
    if (_isListen) return;
    _isListen = true;
    _updateSubscription.Add<meta::UpdateBonusSignal>(
        _signalBus, [this](const meta::UpdateBonusSignal& s) { OnUpdateBonus(s.BonusType); });
}

void InteractableBonusHandler::Unlisten() {
    if (!_isListen) return;
    _isListen = false;
    _updateSubscription.Clear();
}

void InteractableBonusHandler::OnStartBonus(core::BonusType bonusType) {
    if (bonusType != kHammer) return;
    // Listening comes before the tests below, so an object that is no target now, or is being
    // struck, can still be armed by a later update.
    Listen();
    if (_isApplyingHammerBonus) return;
    StateController& controller = *_controller;
    if (auto* ignore = dynamic_cast<IIgnoreBonusProvider*>(&controller); ignore != nullptr &&
                                                                          ignore->IsIgnoreHammerBonus()) {
        _isActiveHammerBonus = true;
        return;
    }
    if (!controller.IsAvailableBonus()) return;
    _isActiveHammerBonus = true;
    _inputHandler->StartBonus([this] { Apply(); });
    if (_hammerManager != nullptr) _hammerManager->Show(controller);
    controller.StartLighting();
}

void InteractableBonusHandler::Apply() {
    StateController& controller = *_controller;
    controller.StopLighting();
    // Set before StopBonusSignal goes out: OnStopBonus then skips StopEffects and only drops the
    // update subscription. A start that arrives during the strike also returns before arming
    // again.
    _isApplyingHammerBonus = true;
    controller.SetApplyingBonus(true);
    if (_hammerManager != nullptr) {
        std::weak_ptr<bool> alive = _alive;
        _hammerManager->Apply(controller, [this, alive] {
            if (auto flag = alive.lock(); flag != nullptr && *flag) OnStrikeEnded();
        });
    }
    _signalBus.TryFire(meta::StopBonusSignal{kHammer});
    // Without the hammer effect the strike ends at once, after the stop.
    if (_hammerManager == nullptr) OnStrikeEnded();
}

void InteractableBonusHandler::StopEffects() {
    _isActiveHammerBonus = false;
    _isApplyingHammerBonus = false;
    StateController& controller = *_controller;
    if (_hammerManager != nullptr) _hammerManager->Hide(controller);
    _inputHandler->StopBonus();
    controller.StopLighting();
}

void InteractableBonusHandler::OnStrikeEnded() {
    StateController& controller = *_controller;
    controller.SetApplyingBonus(false);
    StopEffects();
    // The hammer may finish the last state; the object's handle is taken first.
    platform::engine::SceneObject* object = controller.GetGameObject();
    // Goes out ahead of ApplyHammerBonus, which may move the object on: TraderHammerHandler reads
    // the target's cost from this signal and needs the one that belongs to the struck state.
    _signalBus.TryFire(meta::HammerBonusApplied{&controller});
    const meta::IBonus* bonus = _bonusManager != nullptr ? _bonusManager->GetBonus(kHammer) : nullptr;
    // Without a bonus manager or a hammer entry the multiplier is 1.0.
    const float multiplier = bonus != nullptr ? bonus->BalanceSettings().Multiplier : 1.0f;
    controller.ApplyHammerBonus(multiplier);
    _signalBus.TryFire(meta::BonusAppliedSignal{kHammer, object});
    // This handler hears it only if a start arrived during the strike, because the stop fired in
    // Apply ended its listening. OnUpdateBonus then finds the object inactive and runs the start
    // again.
    _signalBus.TryFire(meta::UpdateBonusSignal{kHammer});
}

void InteractableBonusHandler::OnStopBonus(core::BonusType bonusType) {
    if (bonusType != kHammer) return;
    if (_isActiveHammerBonus && !_isApplyingHammerBonus) StopEffects();
    Unlisten();
}

void InteractableBonusHandler::OnUpdateBonus(core::BonusType bonusType) {
    if (bonusType != kHammer) return;
    StateController& controller = *_controller;
    if (!_isActiveHammerBonus) {
        Unlisten();
        // Subscribes again through Listen, so the object keeps hearing updates whether or not it
        // gets armed this time.
        OnStartBonus(bonusType);
        return;
    }
    if (controller.IsAvailableBonus()) return;
    _isActiveHammerBonus = false;
    if (_hammerManager != nullptr) _hammerManager->Hide(controller);
    _inputHandler->StopBonus();
    controller.StopLighting();
}

}  // namespace level
