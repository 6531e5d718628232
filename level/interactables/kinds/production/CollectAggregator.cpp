/*
 * Keeps one running total per resource type in a map, where Push raises the totals, HasResources
 * compares a cost with them and Pop takes it off without reporting a shortfall, so a caller has to
 * test before it pops.
 */
#include "level/interactables/kinds/production/CollectAggregator.h"

#include <algorithm>

namespace level {

void CollectAggregator::Push(const ResourceStacks& stacks) {
    for (const ResourceStack& stack : stacks) {
        auto it = _collectResourceStacks.find(stack.ResourceType);
        if (it != _collectResourceStacks.end()) {
            it->second.ResourceCount += stack.ResourceCount;
        } else {
            _collectResourceStacks.emplace(stack.ResourceType, stack.Copy());
        }
    }
}

int CollectAggregator::GetResourceCount(EResourceType type) const {
    auto it = _collectResourceStacks.find(type);
    return it == _collectResourceStacks.end() ? 0 : it->second.ResourceCount;
}

bool CollectAggregator::HasResources(const ResourceStacks& stacks) const {
    return std::all_of(stacks.begin(), stacks.end(), [this](const ResourceStack& stack) {
        return stack.ResourceCount <= GetResourceCount(stack.ResourceType);
    });
}

void CollectAggregator::Pop(const ResourceStacks& stacks) {
    for (const ResourceStack& stack : stacks) {
        auto it = _collectResourceStacks.find(stack.ResourceType);
        if (it == _collectResourceStacks.end()) continue;
        // A used-up entry stays in the map at 0. With 3 stored and 5 asked for, max(0, -2) leaves
        // 0 and the missing 2 are not carried over.
        it->second.ResourceCount = std::max(0, it->second.ResourceCount - stack.ResourceCount);
    }
}

}  // namespace level
