#include "level/interactables/states/production/ProductionState.h"

#include "level/interactables/kinds/production/ProductionSignals.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/ProducingSignals.h"

namespace level {

void ProductionState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    ToNextStateOnComplete =
        platform::json::Optional<bool>(fields, "ToNextStateOnComplete", ToNextStateOnComplete, "ProductionState");
}

float ProductionState::GetSpeed() {
    for (const auto& booster : _appliedBoosters) {
        if (booster.BoosterType == core::BoosterType::Acceleration && !booster.FloatParams.empty()) {
            return booster.FloatParams[0];
        }
    }
    return 1.0f;
}

void ProductionState::Enter() {
    BaseState::Enter();
    auto balance = GetBalanceSettings();
    _timeout = balance != nullptr ? balance->FloatParam0 : 0.0f;
    _isProducing = true;
    _signalBus->TryFire(ui::ProducingStartSignal{this, GetSpeed(), _timeout});
}

void ProductionState::Tick() {
    if (!_isProducing) return;
    _timeout -= platform::engine::Time::deltaTime() * GetSpeed();
    if (_timeout >= 0) return;
    _isProducing = false;
    _signalBus->TryFire(ui::ProducingStopSignal{this});
    if (ToNextStateOnComplete) {
        _stateController->NextState();
    } else {
        _signalBus->Fire(ProductionBuilding_ProductionFinishedSignal{GetGameObject()});
    }
}

}  // namespace level
