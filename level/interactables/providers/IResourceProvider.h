#pragma once
// What a target gives and costs, and what its worker carries away.

#include "level/tasks/records/ResourceStack.h"

#include <memory>

namespace level {

struct DropResources;

namespace Game::Interfaces {

class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;
    virtual ResourceStacks GetProvidedResources() = 0;
    virtual ResourceStacks GetCostResources() = 0;
    // The same list read in place (no copy): valid until the provider's next
    // call of it or until the provider goes.
    virtual const ResourceStacks& ReadCostResources() = 0;
    // A new record of what the worker carries; nullptr when none.
    virtual std::shared_ptr<DropResources> GetDropResources() = 0;
    virtual ResourceStacks GetProvidedResourcesForDeadlockManager() = 0;
    // The same list into `out`, whose storage is reused (no allocation once it is large enough).
    virtual void GetProvidedResourcesForDeadlockManager(ResourceStacks& out) {
        out = GetProvidedResourcesForDeadlockManager();
    }
};

}  // namespace Game::Interfaces
}  // namespace level
