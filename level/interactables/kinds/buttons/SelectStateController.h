#pragma once
// A controller that jumps from any state to its last, timed working state
// for that state's InteractionTime (scaled by the acceleration booster) with
// a producing bar, and then back to state 0. A hidden drop state elsewhere
// blocks it while its worker works (ISelectStateProvider); its NextState is
// the plain step of the state controller.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/buttons/ISelectStateProvider.h"

namespace level {

namespace detail {

// Give the two NextState slots separate overriders.
class SelectControllerStep : public StateController {
public:
    void NextState() override { SelectNextState(); }

protected:
    virtual void SelectNextState() = 0;
};

class SelectProviderStep : public ISelectStateProvider {
public:
    void NextState() override { ProviderNextState(); }

protected:
    virtual void ProviderNextState() = 0;
};

}  // namespace detail

class SelectStateController : public detail::SelectControllerStep, public detail::SelectProviderStep {
public:
    using detail::SelectControllerStep::NextState;

    void OnInteractionFinished(int multiplier) override;
    bool IsLastState() override { return _currentState == GetStatesCount() - 1; }
    bool IsAvailableBonus() override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    ResourceStacks GetProvidedResourcesForDeadlockManager() override;
    void GetProvidedResourcesForDeadlockManager(ResourceStacks& out) override {
        out = GetProvidedResourcesForDeadlockManager();
    }
    bool IsInteractable() override;
    bool IsInteractableOrWorkingForDeadlockManager() override { return true; }
    bool IsShowingHint() override;
    bool IsShowingOutline() override;

    void Blocked() override;
    void Unblocked() override { _isBlocked = false; }
    bool IsBlocked() override;
    float GetTimeout() const { return _timeout; }
    float GetMultiplier() const { return _multiplier; }

protected:
    void SelectNextState() override;
    void ProviderNextState() override { StateController::NextState(); }
    void Tick() override;

private:
    bool _isBlocked = false;
    float _timeout = 0;
    float _multiplier = 1;
};

}  // namespace level
