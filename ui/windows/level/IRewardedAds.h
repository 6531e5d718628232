#pragma once
// The rewarded ads the level windows offer (meta::IAdSystem knows the
// interstitial only). A show answers, on the main thread, how the player
// watched; the reward map names what the ad pays, for the ad's report.

#include "platform/promise/Promise.h"

#include <map>
#include <string>

namespace level {
struct LevelSettings;
}

namespace ui {

enum class AdShowResult : int { Success = 0, Skipped = 1, Failed = 2 };

class IRewardedAds {
public:
    using RewardMap = std::map<std::string, int>;

    virtual ~IRewardedAds() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsAdBoosterRewardReadyToShow(int level, const level::LevelSettings& settings) const = 0;
    virtual platform::promise::Promise<AdShowResult> ShowAdBoosterReward(const RewardMap& reward) = 0;
    // The player started a level without taking the offered ad booster.
    virtual void OnAdBoosterSkip() = 0;
    virtual bool IsAdExtraTimeRewardReadyToShow(int level, const level::LevelSettings& settings) const = 0;
    virtual platform::promise::Promise<AdShowResult> ShowAdExtraTimeReward(const RewardMap& reward) = 0;
    // The win window's double coins; none offered where ads do not pay it.
    virtual bool IsAdDoubleRewardReadyToShow(int /*level*/) const { return false; }
    virtual platform::promise::Promise<AdShowResult> ShowAdDoubleReward(int /*level*/, const RewardMap& /*reward*/) {
        return platform::promise::Promise<AdShowResult>::Resolved(AdShowResult::Failed);
    }
};

}  // namespace ui
