#pragma once
// A store of Count portions: from state ActiveFromState on, each finished
// task takes one portion, and the store steps on when the count reaches its
// half mark and again when it is empty. It never counts up.

#include "level/interactables/controller/StateController.h"

namespace level {

class StorageStateController : public StateController {
public:
    // Designer.
    int ActiveFromState = 0;
    int Count = 5;
    // 0: half of Count.
    int CustomHalfCount = 0;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    void ToEndState() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAvailableBonus() override { return false; }
    // The current state's gift times the portions left.
    ResourceStacks GetGiveResources() override;
    // Portions left; 0 while the current state gives nothing.
    int GetRestStacksCount();
    // The first gift's count times the portions left; 0 while it gives nothing.
    int GetRestCount();
    int GetHalfResourceCount() const { return _halfResourceCount; }

private:
    bool CurrentGives(ResourceStacks& give);

    int _halfResourceCount = 2;
};

}  // namespace level
