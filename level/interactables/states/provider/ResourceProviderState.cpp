/*
 * Repeats a yield on a timer: Enter yields once and loads the countdown, then Tick yields and
 * reloads it whenever it runs out, stopping and restarting the bar around the yield. DropResources
 * and Restart are virtual, so a subclass can change what a yield is and keep this cycle. Booster
 * and freeze both act through SetSpeedMultiplier, whose effective value scales the countdown and
 * is sent to the bar.
 */
#include "level/interactables/states/provider/ResourceProviderState.h"

#include "app/flow/IGameStateSource.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "level/interactables/view/MaterialAnimator.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/producing/ProducingSignals.h"

#include <limits>

namespace level {

void ResourceProviderState::Construct(app::IGameStateSource* gameManager) { _gameManager = gameManager; }

// Looks the balance up on each call, so a changed FloatParam0 counts from the next restart.
// Without a balance it returns 0, and DropResources then gives nothing.
float ResourceProviderState::Period() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0.0f;
}

void ResourceProviderState::Enter() {
    BaseState::Enter();
    DropResources();
    Restart();
    // The yield and the countdown are already set up here, so a state without a bus still
    // produces, only without a bar.
    if (_signalBus == nullptr) return;
    _signalBus->TryFire(ui::ProducingStartSignal{this, _currentMultiplier, Period()});
    if (_signalBus->IsDeclared<FrozenStateChangedSignal>()) {
        // Removes a subscription left by an Enter that had no Exit, so one freeze is not handled
        // twice.
        _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &ResourceProviderState::OnFrozenStateChanged);
        _signalBus->Subscribe<FrozenStateChangedSignal>(this, &ResourceProviderState::OnFrozenStateChanged);
    }
}

void ResourceProviderState::Exit() {
    BaseState::Exit();
    if (_signalBus == nullptr) return;
    _signalBus->TryFire(ui::ProducingStopSignal{this});
    _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &ResourceProviderState::OnFrozenStateChanged);
}

void ResourceProviderState::OnDestroy() {
    if (_signalBus != nullptr) {
        _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &ResourceProviderState::OnFrozenStateChanged);
    }
    BaseState::OnDestroy();
}

void ResourceProviderState::Tick() {
    // Outside Gameplay the countdown keeps its value and resumes from there. Without a game
    // manager it always counts.
    if (_gameManager != nullptr && _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    // A period of 10 at multiplier 2 yields about every 5 seconds; at multiplier 0 the value
    // stands still.
    _currentTimeout -= platform::engine::Time::deltaTime() * _currentMultiplier;
    if (_currentTimeout >= 0) return;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::ProducingStopSignal{this});
    DropResources();
    Restart();
    if (_signalBus != nullptr) _signalBus->TryFire(ui::ProducingStartSignal{this, _currentMultiplier, Period()});
}

void ResourceProviderState::DropResources() {
    auto balance = GetBalanceSettings();
    if (balance == nullptr) return;
    // The stock is filled apart from the effect below, so a missing effects manager costs only the
    // rising numbers.
    if (_resourceManager != nullptr) _resourceManager->Push(balance->Give);
    PlayOnce(AudioSettings.Finish);
    if (_fxFloatingResourcesManager != nullptr) {
        _fxFloatingResourcesManager->DropResources(transform().position(), balance->Give, false);
    }
}

// Loads the full period and drops any overshoot: with a period of 1 and frames of 0.3, the fourth
// tick reaches -0.2 and yields, and the next count starts from 1, not 0.8.
void ResourceProviderState::Restart() { _currentTimeout = Period(); }

float ResourceProviderState::GetLastTime() {
    return _isFrozen ? std::numeric_limits<float>::max() : _currentTimeout;
}

void ResourceProviderState::SetSpeedMultiplier(float multiplier) {
    // Kept even while frozen, so the thaw can bring back the latest requested speed.
    _speedMultiplier = multiplier;
    _currentMultiplier = _isFrozen ? 0.0f : multiplier;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::ProducingSpeedChangedSignal{this, _currentMultiplier});
}

bool ResourceProviderState::TrySetSpeedMultiplier(float multiplier) {
    SetSpeedMultiplier(multiplier);
    return true;
}

void ResourceProviderState::OnFrozenStateChanged(const FrozenStateChangedSignal& signal) {
    if (!_pathController->CheckWayPoint(signal.Point)) return;
    _isFrozen = signal.Flag;
    SetSpeedMultiplier(_speedMultiplier);
}

void ResourceProviderState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    BaseState::AppliedBooster(settings);
    // An Acceleration booster without parameters leaves the speed as it was.
    if (settings.BoosterType == core::BoosterType::Acceleration && !settings.FloatParams.empty()) {
        SetSpeedMultiplier(settings.FloatParams.front());
    }
}

void ResourceProviderState::StartLightRestorable() {
    if (_materialAnimator != nullptr) _materialAnimator->StartFlashing();
    _isLight = true;
}

void ResourceProviderState::StopLightRestorable() {
    if (_materialAnimator != nullptr) _materialAnimator->StopFlashing();
    _isLight = false;
}

}  // namespace level
