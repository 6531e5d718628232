#pragma once
// The producing state of a production building. Enter starts a countdown of
// the balance's FloatParam0 seconds and its producing bar; Tick counts it
// down by the frame time times the speed (an applied Acceleration booster
// sets the speed from its first float parameter). When it runs out the bar
// stops and the state either moves its controller on (ToNextStateOnComplete)
// or fires ProductionBuilding_ProductionFinishedSignal with its own object,
// once per entry.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class ProductionState : public BaseState {
public:
    // Designer.
    bool ToNextStateOnComplete = false;

    void ReadFields(const nlohmann::json& fields) override;
    void Enter() override;
    void Tick() override;

    float GetTimeout() const { return _timeout; }
    float GetSpeed();

protected:
    float _timeout = 0;
    bool _isProducing = false;
};

}  // namespace level
