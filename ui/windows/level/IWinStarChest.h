#pragma once
// The win-star chest as the win window reads it: how much one star of a
// level holds, how many stars fill the chest, and what the chest of a given
// serial number holds. The chest manager answers it (meta::ChestWinStarChest).

#include "analytics/core/AnalyticsItemMap.h"
#include "core/enums/ChestSetItemType.h"
#include "meta/rewards/chests/ChestAnalyticItems.h"

#include <map>
#include <vector>

namespace ui {

struct ChestSetItem {
    core::ChestSetItemType Type = core::ChestSetItemType::Coin;
    int Count = 0;
};

class IWinStarChest {
public:
    virtual ~IWinStarChest() = default;
    virtual int GetWinStarChestStarCapacity(int level, int starIndex) const = 0;
    virtual int GetWinStarChestCapacity() const = 0;
    virtual std::vector<ChestSetItem> GetStarChest(int serialNumber) const = 0;
    // The summed count of each kind the items hold, as analytics reports them.
    virtual analytics::AnalyticsItemMap ConvertIntoAnalyticItems(const std::vector<ChestSetItem>& items) const {
        analytics::AnalyticsItemMap result;
        for (const ChestSetItem& item : items) meta::AddAnalyticItem(result, item.Type, item.Count);
        return result;
    }
};

}  // namespace ui
