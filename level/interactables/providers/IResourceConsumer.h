#pragma once
// What the interactable consumes: the current cost, and the cost of every interactable state.

#include "level/tasks/records/ResourceStack.h"

namespace level {

class IResourceConsumer {
public:
    virtual ~IResourceConsumer() = default;
    virtual ResourceStacks GetConsumedResources() = 0;
    virtual ResourceStacks GetAllConsumedResources() = 0;
};

}  // namespace level
