#include "level/interactables/states/accumulation/AccumulateExecutor.h"

#include "level/interactables/states/accumulation/AccumulateExecutorInitializeException.h"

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
    return IsAllArrived();
}

ResourceStacks AccumulateExecutor::GetNeedResources() const { return Positive(_needResources); }

ResourceStacks AccumulateExecutor::GetNeedWithoutPreAccummulateResources() const {
    return Positive(_needWithoutPreAccummulateResources);
}

bool AccumulateExecutor::IsNeedResources() const { return !IsAllArrived(); }

}  // namespace level
