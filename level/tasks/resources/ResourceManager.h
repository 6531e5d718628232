#pragma once
// The level's resource stock by type, changed only by pushing and popping
// stack arrays, with per-type totals of everything pushed and popped.
//
// Protocol: Initialize subscribes to LevelSettingsInitializedSignal and, when
// the level settings are there already, pushes the start resources at once;
// the start resources are pushed once per level, however often the settings
// are announced again. Every Push or Pop that moves a nonzero amount fires
// ResourceChangedSignal once. A Pop larger than the stock leaves a negative
// count: callers check first (HasResources, TryPop). Counts and totals
// saturate at the limits of their 32 bits instead of wrapping.
// Maps keep the order in which each type first entered them; entries are
// never removed, zero and negative counts included.

#include "level/tasks/records/ResourceStack.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class LevelSettingsManager;
struct LevelSettingsInitializedSignal;

// Counts by type in first-entry order.
class ResourceCounts {
public:
    using Entry = std::pair<EResourceType, std::int32_t>;

    std::int32_t Get(EResourceType type) const;
    // Saturates at the int32 limits.
    void Add(EResourceType type, std::int64_t amount);
    const std::vector<Entry>& Entries() const { return _entries; }
    ResourceStacks ToStacks() const;

private:
    static constexpr std::size_t kIndexed = 191;
    int Find(EResourceType type) const;

    std::vector<Entry> _entries;
    // 1 + the entry's position for the named types; 0 when absent.
    std::array<std::int16_t, kIndexed> _index{};
};

class ResourceManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, LevelSettingsManager&>;
    ResourceManager(platform::signals::SignalBus& signalBus, LevelSettingsManager& levelSettingsManager);

    void Initialize() override;
    void Dispose() override;

    std::int32_t GetResourceCount(EResourceType resourceType) const { return _resources.Get(resourceType); }
    bool HasResource(EResourceType resourceType, std::int32_t count) const {
        return GetResourceCount(resourceType) >= count;
    }
    // True for an empty array.
    bool HasResources(const ResourceStacks& resources) const;
    // Every type at least 1.
    bool HasResources(const std::vector<EResourceType>& resources) const;
    // Some stack's type is above 0 in stock (the stacks' counts are not used).
    bool HasNonzeroResources(const ResourceStacks& resources) const;
    // For each stack the stock falls short of, a new stack of the missing amount.
    ResourceStacks GetNotEnoughResources(const ResourceStacks& resources) const;
    ResourceStacks GetNecessaryResourceStackToComplete(const ResourceStacks& targetStack) const {
        return GetNotEnoughResources(targetStack);
    }
    // For each stack a new stack of its type with the count in stock.
    ResourceStacks GetResources(const ResourceStacks& resources) const;
    const ResourceCounts& GetResources() const { return _resources; }
    ResourceStacks GetStack() const { return _resources.ToStacks(); }
    ResourceStacks GetCollected() const { return _resourcesCollected.ToStacks(); }
    ResourceStacks GetSpended() const { return _resourcesSpended.ToStacks(); }
    // GetStack without the meta types.
    ResourceStacks GetAllNoMetaResources() const;

    void Push(const ResourceStacks& resources);
    void Pop(const ResourceStacks& resources);
    bool TryPop(const ResourceStacks& resources);
    // Pops the rest of the stock but the meta types one unit at a time, so
    // the change signal fires once per unit.
    void PopAllNoMetaResources();

private:
    void OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal);
    void PushStartResources(const ResourceStacks& resources);

    platform::signals::SignalBus& _signalBus;
    LevelSettingsManager& _levelSettingsManager;
    ResourceCounts _resources;
    ResourceCounts _resourcesCollected;
    ResourceCounts _resourcesSpended;
    bool _startResourcesPushed = false;
};

}  // namespace level
