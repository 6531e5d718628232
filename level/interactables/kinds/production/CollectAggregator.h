#pragma once
// The goods that workers have delivered to a production building, by type.
// Each entry is the aggregator's own copy; counts never go below 0.

#include "level/tasks/records/ResourceStack.h"

#include <map>

namespace level {

class CollectAggregator {
public:
    // Adds each stack's count to the stored one, storing a copy for a new type.
    void Push(const ResourceStacks& stacks);
    // 0 for a type never stored.
    int GetResourceCount(EResourceType type) const;
    bool HasResource(EResourceType type, int count) const { return GetResourceCount(type) >= count; }
    // Every stack is covered by the stored count of its type; true when empty.
    bool HasResources(const ResourceStacks& stacks) const;
    // Subtracts the stored types, clamping at 0; other types are ignored.
    void Pop(const ResourceStacks& stacks);

private:
    std::map<EResourceType, ResourceStack> _collectResourceStacks;
};

}  // namespace level
