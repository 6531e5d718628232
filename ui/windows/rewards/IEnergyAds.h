#pragma once
// The rewarded ad that pays one game's lives, as the life storage window
// and the energy page offer it (the ad system answers both). The caller
// grants the lives, and only on Success.

#include "analytics/core/EAnalyticsItemType.h"
#include "platform/promise/Promise.h"
#include "ui/windows/level/IRewardedAds.h"

#include <map>

namespace ui {

class IEnergyAds {
public:
    using Reward = std::map<analytics::EAnalyticsItemType, int>;
    virtual ~IEnergyAds() = default;
    virtual bool IsAdEnergyRewardReadyToShow() const = 0;
    virtual platform::promise::Promise<AdShowResult> ShowAdEnergyReward(const Reward& reward) = 0;
};

}  // namespace ui
