/*
 * Tick alternates between idle and producing: it pays the cost, starts the bar, counts down and
 * goes idle, so another batch can start on the next tick. Speed changes from the booster and from
 * freezes pass through SetSpeedMultiplier, which keeps the requested speed apart from the
 * effective one. The freeze subscription made in Enter ends in Exit or OnDestroy, whichever comes
 * first.
 */
#include "level/interactables/states/production/stock/ProductionState.h"

#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "level/interactables/view/MaterialAnimator.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"

#include <limits>

namespace level::States {

void ProductionState::Enter() {
    BaseState::Enter();
    // The flag keeps a repeated Enter from subscribing twice, and a bus that does not declare the
    // signal is left alone.
    if (!_subscribed && _signalBus != nullptr && _signalBus->IsDeclared<FrozenStateChangedSignal>()) {
        _signalBus->Subscribe<FrozenStateChangedSignal>(this, &ProductionState::OnFrozenStateChanged);
        _subscribed = true;
    }
}

void ProductionState::Exit() {
    BaseState::Exit();
    Unsubscribe();
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarStopSignal{this});
}

// Can be called twice, as when OnDestroy follows Exit: the flag makes the second call do nothing.
// A raised flag also means the bus was there when subscribing.
void ProductionState::Unsubscribe() {
    if (_subscribed) _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &ProductionState::OnFrozenStateChanged);
    _subscribed = false;
}

void ProductionState::OnDestroy() {
    Unsubscribe();
    BaseState::OnDestroy();
}

void ProductionState::Tick() {
    BaseState::Tick();
    auto balance = GetBalanceSettings();
    const float period = balance != nullptr ? balance->FloatParam0 : 0.0f;
    // Only a stock that covers the whole cost starts it: the stock never goes below 0.
    if (!_producing && balance != nullptr && !balance->Cost.empty() && _resourceManager != nullptr &&
        _resourceManager->HasResources(balance->Cost)) {
        _producing = true;
        _resourceManager->Pop(balance->Cost);
        if (_fxFloatingResourcesManager != nullptr) {
            _fxFloatingResourcesManager->SpendResources(GetPosition(), CopyStacks(balance->Cost));
        }
        _currentTimeout = period;
        _signalBus->TryFire(ui::RoundBarStartSignal{this, EResourceType{}, period, period, _currentMultiplier});
    }
    // Runs while idle too, where the value just sinks further below 0; each start reloads it. The
    // starting tick already counts: a period of 5 with a frame of 0.1 leaves 4.9 after it.
    _currentTimeout -= platform::engine::Time::deltaTime() * _currentMultiplier;
    if (_producing && _currentTimeout < 0) {
        _producing = false;
        _signalBus->TryFire(ui::RoundBarStopSignal{this});
    }
}

void ProductionState::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    // A speed set during a freeze is only remembered in _speedMultiplier and takes effect at the
    // thaw.
    _currentMultiplier = _isFrozen ? 0.0f : multiplier;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarSpeedChangedSignal{this, _currentMultiplier});
}

bool ProductionState::TrySetSpeedMultiplier(float multiplier) {
    SetSpeedMultiplier(multiplier);
    return true;
}

void ProductionState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    BaseState::AppliedBooster(settings);
    if (settings.BoosterType == core::BoosterType::Acceleration && !settings.FloatParams.empty()) {
        SetSpeedMultiplier(settings.FloatParams[0]);
    }
}

void ProductionState::OnFrozenStateChanged(const FrozenStateChangedSignal& signal) {
    if (!_pathController->CheckWayPoint(signal.Point)) return;
    _isFrozen = signal.Flag;
    // Reapplies the remembered speed under the new flag: with 2 requested, freezing makes the
    // effective speed 0 and thawing makes it 2 again.
    SetSpeedMultiplier(_speedMultiplier);
}

float ProductionState::GetLastTime() {
    return _isFrozen ? std::numeric_limits<float>::max() : _currentTimeout;
}

void ProductionState::StartLightRestorable() {
    if (_materialAnimator != nullptr) _materialAnimator->StartFlashing();
    _isLight = true;
}

void ProductionState::StopLightRestorable() {
    if (_materialAnimator != nullptr) _materialAnimator->StopFlashing();
    _isLight = false;
}

}  // namespace level::States
