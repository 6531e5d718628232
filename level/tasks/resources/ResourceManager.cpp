/*
 * Keeps the level's resource stock together with running totals of what was collected and spent.
 * Push and Pop are the two ways the stock changes: each updates the stock and one total, then
 * fires ResourceChangedSignal once if some amount was nonzero. The start stock comes in through
 * Push as well, as soon as the level settings are ready, and only once. The counts live in
 * ResourceCounts, a list in order of first use with an index for quick lookup, whose sums stop at
 * the 32-bit limits.
 */
#include "level/tasks/resources/ResourceManager.h"

#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <limits>

namespace level {

int ResourceCounts::Find(EResourceType type) const {
    const auto value = static_cast<std::size_t>(static_cast<int>(type));
    // The index stores position plus one, so 0 can mean "no entry": a stored 4 gives position 3,
    // and a stored 0 gives -1. Types that are negative or beyond kIndexed have no slot and fall
    // through to the linear search.
    if (static_cast<int>(type) >= 0 && value < kIndexed) return _index[value] - 1;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].first == type) return static_cast<int>(i);
    }
    return -1;
}

std::int32_t ResourceCounts::Get(EResourceType type) const {
    const int at = Find(type);
    // A type that was never added counts as 0, the same as one that was used up.
    return at < 0 ? 0 : _entries[static_cast<std::size_t>(at)].second;
}

namespace {

// Clamps to the 32-bit range instead of wrapping, so a huge gain cannot turn into a negative
// count.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void ResourceCounts::Add(EResourceType type, std::int64_t amount) {
    const int at = Find(type);
    if (at >= 0) {
        std::int32_t& count = _entries[static_cast<std::size_t>(at)].second;
        // The sum is formed in 64 bits before clamping; adding 1 to a count of 2147483647 leaves
        // it at that value.
        count = Saturated(static_cast<std::int64_t>(count) + amount);
        return;
    }
    _entries.emplace_back(type, Saturated(amount));
    const auto value = static_cast<std::size_t>(static_cast<int>(type));
    // Read after the append, so the size is already the new position plus one, the form Find
    // expects. The first type added stores 1.
    if (static_cast<int>(type) >= 0 && value < kIndexed) _index[value] = static_cast<std::int16_t>(_entries.size());
}

ResourceStacks ResourceCounts::ToStacks() const {
    ResourceStacks stacks;
    stacks.reserve(_entries.size());
    for (const auto& [type, count] : _entries) stacks.emplace_back(count, type);
    return stacks;
}

ResourceManager::ResourceManager(platform::signals::SignalBus& signalBus, LevelSettingsManager& levelSettingsManager)
    : _signalBus(signalBus), _levelSettingsManager(levelSettingsManager) {}

void ResourceManager::Initialize() {
    // Subscribing comes before the check, so both orders work: settings that are already loaded
    // are used at once, and later ones arrive by signal. The flag in PushStartResources keeps the
    // two paths from adding up.
    _signalBus.Subscribe<LevelSettingsInitializedSignal>(this, &ResourceManager::OnLevelSettingsInitialized);
    if (_levelSettingsManager.IsInitialized()) {
        PushStartResources(_levelSettingsManager.GetLevelSettings().ResourcesOnStart);
    }
}

void ResourceManager::Dispose() {
    _signalBus.TryUnsubscribe<LevelSettingsInitializedSignal>(this, &ResourceManager::OnLevelSettingsInitialized);
}

void ResourceManager::OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal) {
    PushStartResources(signal.LevelSettings.ResourcesOnStart);
}

void ResourceManager::PushStartResources(const ResourceStacks& resources) {
    // A reload of the same level's settings must not hand out the start stock twice.
    if (_startResourcesPushed) return;
    // Set before Push, which fires a signal, so a listener that triggers another settings load
    // finds the start stock already handed out.
    _startResourcesPushed = true;
    Push(resources);
}

bool ResourceManager::HasResources(const ResourceStacks& resources) const {
    for (const ResourceStack& stack : resources) {
        // Each stack is compared with the whole stock by itself; counts of two stacks of the same
        // type are not added together. An empty list passes.
        if (!HasResource(stack.ResourceType, stack.ResourceCount)) return false;
    }
    return true;
}

bool ResourceManager::HasResources(const std::vector<EResourceType>& resources) const {
    for (const EResourceType type : resources) {
        if (!HasResource(type, 1)) return false;
    }
    return true;
}

bool ResourceManager::HasNonzeroResources(const ResourceStacks& resources) const {
    for (const ResourceStack& stack : resources) {
        // The requested counts are ignored: one listed type with anything in stock is enough. An
        // empty list gives false.
        if (GetResourceCount(stack.ResourceType) > 0) return true;
    }
    return false;
}

ResourceStacks ResourceManager::GetNotEnoughResources(const ResourceStacks& resources) const {
    ResourceStacks missing;
    for (const ResourceStack& stack : resources) {
        const std::int32_t inStock = GetResourceCount(stack.ResourceType);
        if (inStock < stack.ResourceCount) {
            // Only the shortfall is reported: needing 5 with 2 in stock gives 3. Types that are
            // covered do not appear, so an empty result means nothing is lacking.
            missing.emplace_back(Saturated(static_cast<std::int64_t>(stack.ResourceCount) - inStock), stack.ResourceType);
        }
    }
    return missing;
}

ResourceStacks ResourceManager::GetResources(const ResourceStacks& resources) const {
    ResourceStacks result;
    result.reserve(resources.size());
    // The incoming counts are replaced by the stock counts, one result per input stack in the same
    // order, with 0 for types not in stock.
    for (const ResourceStack& stack : resources) result.emplace_back(GetResourceCount(stack.ResourceType), stack.ResourceType);
    return result;
}

ResourceStacks ResourceManager::GetAllNoMetaResources() const {
    ResourceStacks result;
    for (const auto& [type, count] : _resources.Entries()) {
        // Entries stay after their count drops to 0, so the result can contain stacks of 0.
        if (!ResourceDescription::IsMetaResource(type)) result.emplace_back(count, type);
    }
    return result;
}

void ResourceManager::Push(const ResourceStacks& resources) {
    bool changed = false;
    for (const ResourceStack& stack : resources) {
        _resources.Add(stack.ResourceType, stack.ResourceCount);
        // The start stock passes through here too, so it is part of the collected total.
        _resourcesCollected.Add(stack.ResourceType, stack.ResourceCount);
        changed = changed || stack.ResourceCount != 0;
    }
    // Fired after the loop, so listeners see the complete new stock, and a push of several types
    // signals once. Stacks of 0 alone cause no signal.
    if (changed) _signalBus.Fire(ResourceChangedSignal{});
}

void ResourceManager::Pop(const ResourceStacks& resources) {
    bool changed = false;
    for (const ResourceStack& stack : resources) {
        // Nothing checks the stock here, so popping 5 from 2 leaves -3. Callers that need the
        // amount to be covered go through TryPop. The count is widened before negation so that the
        // smallest 32-bit value does not overflow.
        _resources.Add(stack.ResourceType, -static_cast<std::int64_t>(stack.ResourceCount));
        _resourcesSpended.Add(stack.ResourceType, stack.ResourceCount);
        changed = changed || stack.ResourceCount != 0;
    }
    if (changed) _signalBus.Fire(ResourceChangedSignal{});
}

bool ResourceManager::TryPop(const ResourceStacks& resources) {
    // All or nothing: if one stack is not covered, neither the stock nor the spent total changes.
    if (!HasResources(resources)) return false;
    Pop(resources);
    return true;
}

void ResourceManager::PopAllNoMetaResources() {
    // A copy taken up front, since Pop changes the counts and its listeners may change the stock
    // during the loop.
    const ResourceStacks rest = GetAllNoMetaResources();
    for (const ResourceStack& stack : rest) {
        ResourceStacks one{ResourceStack(1, stack.ResourceType)};
        // Popping single units gives listeners one signal per unit: stacks of 4 and 3 fire seven
        // times. Stacks of 0 or less are passed over.
        for (std::int32_t i = 0; i < stack.ResourceCount; ++i) Pop(one);
    }
}

}  // namespace level
