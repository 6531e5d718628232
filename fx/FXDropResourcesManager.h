#pragma once
// The drop effects of collected items and of resources flying to the HUD.
// A stand-in until the effects exist: it keeps the drops it was asked for.

#include "level/tasks/records/ResourceStack.h"
#include "meta/rewards/EItemType.h"
#include "platform/engine/transform/Vector3.h"

#include <utility>
#include <vector>

namespace fx {

class FXDropResourcesManager {
public:
    struct ResourceDrop {
        platform::engine::Vector3 Position;
        level::ResourceStacks Stacks;
        bool Gold = false;
        bool Punch = false;
    };

    // The stacks' icons fly from the position to the HUD (gold style when set).
    void DropResources(const platform::engine::Vector3& position, const level::ResourceStacks& stacks,
                       bool gold = false, bool punch = false) {
        _resourceDrops.push_back({position, stacks, gold, punch});
    }
    const std::vector<ResourceDrop>& ResourceDrops() const { return _resourceDrops; }

    void DropEventItem(meta::EItemType itemType, const platform::engine::Vector3& position) {
        _eventItemDrops.emplace_back(itemType, position);
    }
    const std::vector<std::pair<meta::EItemType, platform::engine::Vector3>>& EventItemDrops() const {
        return _eventItemDrops;
    }

private:
    std::vector<ResourceDrop> _resourceDrops;
    std::vector<std::pair<meta::EItemType, platform::engine::Vector3>> _eventItemDrops;
};

}  // namespace fx
