#pragma once
// An ad started (Start), ended (End) or was watched through (Showed, with
// what the caller grants and the ad's revenue record, for analytics). Start
// and End carry no other values. Declared by the ad system's installer; the pre-level boosters
// stop their infinite time between Start and End.

#include "analytics/core/EAnalyticsItemType.h"
#include "core/text/EnumInfo.h"
#include "meta/store/ads/AppLovinImpressionData.h"

#include <map>
#include <optional>

namespace meta {

enum class EAdType : int { Banner = 0, RewardedVideo = 1, Interstitial = 2 };
enum class EAdPlacement : int {
    AdChest = 0,
    DoubleCoins = 1,
    DoubleChest = 2,
    RandomBooster = 3,
    LifesForAd = 4,
    None = 5,
    AdExtraTime = 6,
    Interstitial = 7
};
enum class EAdState : int { Start = 0, End = 1, Showed = 2 };

struct AdSignal {
    EAdType AdType = EAdType::Banner;
    EAdPlacement AdPlacement = EAdPlacement::AdChest;
    EAdState AdState = EAdState::Start;
    std::map<analytics::EAnalyticsItemType, int> Reward;
    std::optional<AppLovinImpressionData> ImpressionData;
};

}  // namespace meta

CORE_ENUM_MEMBERS(meta::EAdType, Banner, RewardedVideo, Interstitial)
CORE_ENUM_MEMBERS(meta::EAdPlacement, AdChest, DoubleCoins, DoubleChest, RandomBooster, LifesForAd, None, AdExtraTime,
                  Interstitial)
