#pragma once
// A target completed by deliveries: PreAccumulate when a load sets out for
// it, Accumulate when the load arrives; GetNeedResources what has still to
// arrive.

#include "level/tasks/records/ResourceStack.h"

namespace level {

class IAccumulatorProvider {
public:
    virtual ~IAccumulatorProvider() = default;
    virtual void PreAccumulate(const ResourceStacks& stacks) = 0;
    virtual void Accumulate(const ResourceStacks& stacks) = 0;
    virtual ResourceStacks GetNeedResources() = 0;
};

}  // namespace level
