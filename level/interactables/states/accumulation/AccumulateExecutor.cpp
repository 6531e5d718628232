/*
 * Keeps a cost as two parallel lists, one reduced by arrivals and one by announcements.
 * SetResources fills both from the same stacks, and the other calls then reduce them separately.
 * Because entries are never added or removed afterwards, the same index means the same cost entry
 * in both.
 */
#include "level/interactables/states/accumulation/AccumulateExecutor.h"

#include "level/interactables/states/accumulation/AccumulateExecutorInitializeException.h"

#include <algorithm>

namespace level {
namespace {

ResourceStacks Positive(const ResourceStacks& stacks) {
    ResourceStacks out;
    for (const ResourceStack& stack : stacks) {
        if (stack.ResourceCount > 0) out.push_back(stack);
    }
    return out;
}

}  // namespace

void AccumulateExecutor::SetResources(const ResourceStacks& stacks) {
    // Set before the two calls below, which throw while it is false. Existing resources come off
    // both lists: a cost of 5 with 2 existing leaves 3 in each.
    _isInitialize = true;
    _needResources = CopyStacks(stacks);
    _needWithoutPreAccummulateResources = CopyStacks(stacks);
    TryAccummulate(ExistsResources);
    TryPreAccummulate(ExistsResources);
}

void AccumulateExecutor::Reduce(ResourceStacks& need, const ResourceStacks& by) {
    for (ResourceStack& stack : need) {
        for (const ResourceStack& given : by) stack.RemoveResource(given);
    }
}

// An empty cost counts as arrived.
bool AccumulateExecutor::IsAllArrived() const {
    for (const ResourceStack& stack : _needResources) {
        if (stack.ResourceCount > 0) return false;
    }
    return true;
}

bool AccumulateExecutor::TryAccummulate(const ResourceStacks& stacks) {
    if (!_isInitialize) throw AccumulateExecutorInitializeException();
    Reduce(_needResources, stacks);
    return IsAllArrived();
}

bool AccumulateExecutor::TryPreAccummulate(const ResourceStacks& stacks) {
    if (!_isInitialize) throw AccumulateExecutorInitializeException();
    Reduce(_needWithoutPreAccummulateResources, stacks);
    // Answers from the arrivals list, so announcing the last missing load still gives false until
    // it is delivered.
    return IsAllArrived();
}

void AccumulateExecutor::UndoPreAccummulate(const ResourceStacks& taken) {
    // Entries are matched by index, so a list of another length is ignored as a whole.
    if (!_isInitialize || taken.size() != _needWithoutPreAccummulateResources.size()) return;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        ResourceStack& entry = _needWithoutPreAccummulateResources[i];
        if (taken[i].ResourceType != entry.ResourceType || taken[i].ResourceCount <= 0) continue;
        // With 2 unannounced, 3 given back and 4 still to arrive, the entry becomes 4, not 5.
        entry.ResourceCount = std::min(entry.ResourceCount + taken[i].ResourceCount, _needResources[i].ResourceCount);
    }
}

ResourceStacks AccumulateExecutor::GetNeedResources() const { return Positive(_needResources); }

ResourceStacks AccumulateExecutor::GetNeedWithoutPreAccummulateResources() const {
    return Positive(_needWithoutPreAccummulateResources);
}

bool AccumulateExecutor::IsNeedResources() const { return !IsAllArrived(); }

}  // namespace level
