#pragma once
// The producing state of a production building: Enter starts a countdown of
// the balance's FloatParam0 seconds with its round bar; Tick counts it down
// by the frame time times the speed (an Acceleration booster sets it, the bar
// follows at once). When it runs out the bar stops and the state moves its
// controller on (ToNextStateOnComplete) or fires
// ProductionBuilding_ProductionFinishedSignal with its own object, once per
// entry. The building's own bus declares that signal.

#include "level/interactables/states/base/BaseState.h"

namespace level::ProductionBuilding::States {

class ProductionState : public level::BaseState {
public:
    // Designer.
    bool ToNextStateOnComplete = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    void Tick() override;
    void Exit() override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;

    float GetTimeout() const { return _currentTimeout; }
    float GetSpeed() const { return _speed; }

protected:
    float _speed = 1;
    float _currentTimeout = 0;
    bool _finished = false;
};

}  // namespace level::ProductionBuilding::States
