#pragma once
// The drop effects of collected items. A stand-in until the effects exist:
// it keeps the event-item drops it was asked for (item and position).

#include "meta/rewards/EItemType.h"
#include "platform/engine/Vector3.h"

#include <utility>
#include <vector>

namespace fx {

class FXDropResourcesManager {
public:
    void DropEventItem(meta::EItemType itemType, const platform::engine::Vector3& position) {
        _eventItemDrops.emplace_back(itemType, position);
    }
    const std::vector<std::pair<meta::EItemType, platform::engine::Vector3>>& EventItemDrops() const {
        return _eventItemDrops;
    }

private:
    std::vector<std::pair<meta::EItemType, platform::engine::Vector3>> _eventItemDrops;
};

}  // namespace fx
