#pragma once
// The bookkeeping of an accumulation: what is still needed of a cost.

#include "level/tasks/records/ResourceStack.h"

namespace level {

class AccumulateExecutor {
public:
    // Starts over needing (a copy of) these stacks.
    void Load(const ResourceStacks& needed) { _needed = CopyStacks(needed); }
    // Counts delivered stacks against what is needed (never below 0).
    void Accumulate(const ResourceStacks& delivered) {
        for (const ResourceStack& stack : delivered) {
            for (ResourceStack& need : _needed) need.RemoveResource(stack);
        }
    }
    bool IsNeedResources() const {
        for (const ResourceStack& need : _needed) {
            if (need.ResourceCount > 0) return true;
        }
        return false;
    }
    const ResourceStacks& GetNeeded() const { return _needed; }

private:
    ResourceStacks _needed;
};

}  // namespace level
