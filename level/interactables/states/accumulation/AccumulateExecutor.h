#pragma once
// The bookkeeping of an accumulation: two lists of what a cost still needs,
// one stack per cost entry in cost order, counts only going down and never
// below 0. _needResources counts what has arrived; the list without
// pre-accumulation also counts what is on its way, so new tasks ask only for
// what nobody carries yet. ExistsResources (designer data) count as
// delivered when SetResources starts the accumulation.

#include "level/tasks/records/ResourceStack.h"

namespace level {

class AccumulateExecutor {
public:
    ResourceStacks ExistsResources;

    void SetResources(const ResourceStacks& stacks);
    // Throws AccumulateExecutorInitializeException before SetResources. True
    // when nothing more has to arrive.
    bool TryAccummulate(const ResourceStacks& stacks);
    bool TryPreAccummulate(const ResourceStacks& stacks);
    // The stacks above 0, in cost order.
    ResourceStacks GetNeedResources() const;
    ResourceStacks GetNeedWithoutPreAccummulateResources() const;
    // Every entry of that list, zeros included, in cost order.
    const ResourceStacks& GetNeedWithoutPreAccummulateEntries() const { return _needWithoutPreAccummulateResources; }
    // Gives back what an announced load took (`taken` per entry, as the
    // entries above); an entry never rises above what has still to arrive.
    void UndoPreAccummulate(const ResourceStacks& taken);
    bool IsNeedResources() const;
    bool IsInitialized() const { return _isInitialize; }

private:
    static void Reduce(ResourceStacks& need, const ResourceStacks& by);
    bool IsAllArrived() const;

    bool _isInitialize = false;
    ResourceStacks _needResources;
    ResourceStacks _needWithoutPreAccummulateResources;
};

}  // namespace level
