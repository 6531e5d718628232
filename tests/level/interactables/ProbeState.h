/*
 * Supplies stand-alone states for the tests: one counts the controller's calls, one gives a preset
 * answer to speed requests, and one carries a discount. Tests set them up through the fixture's
 * State callables and read the public records afterwards.
 */
#pragma once
// A state that records what the controller does with it.

#include "level/interactables/providers/IRecoveryBonusProvider.h"
#include "level/interactables/states/base/BaseState.h"

#include <functional>

#include <string>
#include <vector>

namespace interactables_test {

class ProbeState : public level::BaseState {
public:
    void Tick() override { ++ticks; }
    void PauseTick() override { ++pauseTicks; }
    void Enter() override {
        // The base behaviour runs first, so the probe adds a count without replacing what a real
        // state does.
        BaseState::Enter();
        ++enters;
    }
    void Exit() override {
        BaseState::Exit();
        ++exits;
    }
    void OnInteractionFinished(int multiplier) override {
        BaseState::OnInteractionFinished(multiplier);
        finishes.push_back(multiplier);
        // Called last, after the base and the record, so a test can look at the controller in the
        // middle of its finish sequence.
        if (onFinished) onFinished();
    }

    void SetReturnHome(bool flag) { _isReturnHome = flag; }

    int ticks = 0, pauseTicks = 0, enters = 0, exits = 0;
    std::vector<int> finishes;
    std::function<void()> onFinished;
};

// Answers the recovery bonus with a fixed verdict.
class RecoveringState : public level::BaseState, public level::IRecoveryBonusProvider {
public:
    void SetSpeedMultiplier(float multiplier) override { asked.push_back(multiplier); }
    bool TrySetSpeedMultiplier(float multiplier) override {
        // The request is recorded even when the answer is false, so a test can tell a refusal from
        // a state that was never asked.
        asked.push_back(multiplier);
        return answer;
    }
    std::vector<float> asked;
    bool answer = false;
};

// A state with a discount on its cost.
class DiscountState : public level::BaseState {
public:
    void SetDiscount(level::ResourceStacks discount) {
        // The flag and the stack are set together, so that the discount is both switched on and
        // filled.
        _isDiscountResources = true;
        _discountResourcesStack = std::move(discount);
    }
};

}  // namespace interactables_test
