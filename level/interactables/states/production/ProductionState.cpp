/*
 * Runs one countdown per visit: Enter loads it, Tick drains it, and Exit stops the bar however far
 * it got. After the end _finished keeps Tick idle until the next Enter. Enter does not reset
 * _speed, so a booster's value carries over to later visits.
 */
#include "level/interactables/states/production/ProductionState.h"

#include "level/interactables/kinds/production/ProductionSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"

namespace level::ProductionBuilding::States {

void ProductionState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("ToNextStateOnComplete", ToNextStateOnComplete);
}

void ProductionState::Enter() {
    BaseState::Enter();
    auto balance = GetBalanceSettings();
    // Without a balance the timeout is 0, so at the default speed the first tick with a positive
    // frame time ends the state.
    _currentTimeout = balance != nullptr ? balance->FloatParam0 : 0.0f;
    _finished = false;
    if (_signalBus != nullptr) {
        _signalBus->TryFire(ui::RoundBarStartSignal{this, EResourceType{}, _currentTimeout, _currentTimeout, _speed});
    }
}

void ProductionState::Tick() {
    if (_finished) return;
    // A FloatParam0 of 10 at speed 2 lasts about 5 seconds.
    _currentTimeout -= platform::engine::Time::deltaTime() * _speed;
    if (_currentTimeout >= 0) return;
    // Set before the controller or listeners are told, as they may react by leaving this state.
    _finished = true;
    _signalBus->TryFire(ui::RoundBarStopSignal{this});
    if (ToNextStateOnComplete) {
        _stateController->NextState();
    } else {
        _signalBus->Fire(ProductionBuilding_ProductionFinishedSignal{GetGameObject()});
    }
}

void ProductionState::Exit() {
    BaseState::Exit();
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarStopSignal{this});
}

void ProductionState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    BaseState::AppliedBooster(settings);
    if (settings.BoosterType != core::BoosterType::Acceleration || settings.FloatParams.empty()) return;
    _speed = settings.FloatParams[0];
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarSpeedChangedSignal{this, _speed});
}

}  // namespace level::ProductionBuilding::States
