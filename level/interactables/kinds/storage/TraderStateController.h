#pragma once
// A trader who trades CountTrading times: a trade at the half mark steps it
// on, and the last one either steps it on (SwitchToNextStateAfterFinish) or
// takes it off the walk graph for good. The hammer can take a trade without
// a worker while no task is open for the trader.

#include "level/interactables/controller/StateController.h"

namespace level {

class TraderStateController : public StateController {
public:
    // Designer.
    int CountTrading = 3;
    bool SwitchToNextStateAfterFinish = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAvailableBonus() override { return false; }
    // What every remaining trade costs.
    ResourceStacks GetAllConsumedResources() override;
    bool IsInteractableOrWorking() override;
    void OnHintShown(ui::UIHint* hint) override;
    void ForceDecreaseCount();

private:
    void FinishTrading();

    int _halfCount = 0;
};

}  // namespace level
