#pragma once
// A single state that turns its cost into a timed production: whenever it is
// idle and the level stock covers its whole (non-empty) cost, it takes the
// cost, shows it leaving and runs a round bar of the balance's FloatParam0
// seconds at its speed. It gives nothing itself. The speed follows the
// Acceleration booster and the controller's speed changes; a frozen waypoint
// stops it (speed 0) while the state is current.

#include "level/interactables/providers/IRecoveryBonusProvider.h"
#include "level/interactables/states/base/BaseState.h"

namespace level {
struct FrozenStateChangedSignal;
}

namespace level::States {

class ProductionState : public level::BaseState, public level::IRecoveryBonusProvider {
public:
    void Enter() override;
    void Tick() override;
    void Exit() override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    void StartLightRestorable() override;
    void StopLightRestorable() override;

    void SetSpeedMultiplier(float multiplier) override;
    bool TrySetSpeedMultiplier(float multiplier) override;
    virtual void OnFrozenStateChanged(const level::FrozenStateChangedSignal& signal);
    // Seconds left of the running production; the largest float while frozen.
    virtual float GetLastTime();

    bool IsProducing() const { return _producing; }
    float GetCurrentMultiplier() const { return _currentMultiplier; }

protected:
    void OnDestroy() override;
    void Unsubscribe();

    bool _isFrozen = false;
    float _currentMultiplier = 1;
    float _speedMultiplier = 1;
    float _currentTimeout = 0;
    bool _producing = false;
    bool _subscribed = false;
};

}  // namespace level::States
