#pragma once
// A state that produces without a worker: on entering it puts the balance's
// Give into the level stock at once, then again every FloatParam0 seconds of
// play, counted at its speed. A producing bar follows its signals; ice on
// the interactable's waypoint stops it (speed 0, GetLastTime the largest
// float); the acceleration booster sets its speed. The speed and the frozen
// flag stay on the state between visits.
//
// Protocol: the controller ticks it; it counts only while the game state is
// Gameplay. Enter fires ProducingStartSignal and listens to
// FrozenStateChangedSignal until Exit, which fires ProducingStopSignal.

#include "level/interactables/providers/IRecoveryBonusProvider.h"
#include "level/interactables/states/base/BaseState.h"

namespace app {
class IGameStateSource;
}

namespace level {

struct FrozenStateChangedSignal;

class ResourceProviderState : public BaseState, public IRecoveryBonusProvider {
public:
    using InjectBase = BaseState;
    void Construct(app::IGameStateSource* gameManager);

    void Enter() override;
    void Exit() override;
    void Tick() override;
    // A producer always counts as working for deadlock relief.
    bool IsInteractableOrWorking() override { return true; }
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    void StartLightRestorable() override;
    void StopLightRestorable() override;

    void SetSpeedMultiplier(float multiplier) override;
    bool TrySetSpeedMultiplier(float multiplier) override;
    using BaseState::DropResources;
    // One period's yield: into the stock, the finish sound, the rising numbers.
    virtual void DropResources();
    virtual void OnFrozenStateChanged(const FrozenStateChangedSignal& signal);
    virtual void Restart();
    // Seconds until the next yield; the largest float while frozen.
    virtual float GetLastTime();

    float GetSpeedMultiplier() const { return _currentMultiplier; }
    // The multiplier last set, before a frozen waypoint stops it.
    float GetRequestedSpeedMultiplier() const { return _speedMultiplier; }

protected:
    // A state destroyed while current was never left: it stops hearing freezes.
    void OnDestroy() override;
    float Period();

    app::IGameStateSource* _gameManager = nullptr;
    float _speedMultiplier = 1;
    float _currentMultiplier = 1;
    float _currentTimeout = 0;
    bool _isFrozen = false;
};

// The same producer, a kind of its own for level content.
class ResourceWithWorkerProviderState : public ResourceProviderState {};

}  // namespace level
