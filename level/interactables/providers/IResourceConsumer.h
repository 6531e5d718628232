#pragma once
// What the interactable consumes: the current cost, and the cost of every interactable state.

#include "level/tasks/records/ResourceStack.h"

namespace level {

class IResourceConsumer {
public:
    virtual ~IResourceConsumer() = default;
    virtual ResourceStacks GetConsumedResources() = 0;
    // The same list into `out`, whose storage is reused: callers that ask
    // every frame allocate nothing once it is large enough.
    virtual void GetConsumedResources(ResourceStacks& out) { out = GetConsumedResources(); }
    virtual ResourceStacks GetAllConsumedResources() = 0;
};

}  // namespace level
