#pragma once
// A discount on the cost and extra resources on the yield, while a bonus applies.

#include "level/tasks/records/ResourceStack.h"

namespace level {

class IAdditionalResourcesProvider {
public:
    virtual ~IAdditionalResourcesProvider() = default;
    virtual bool IsDiscountResources() = 0;
    virtual ResourceStacks GetDiscountResources() = 0;
    virtual bool IsAdditionalResources() = 0;
    virtual ResourceStacks GetAdditionalResources() = 0;
};

}  // namespace level
