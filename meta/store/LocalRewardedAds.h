#pragma once
// Stand-in for the rewarded ads until the ad mediation is built: a provider
// with no ad filled, so the level windows offer no ad. Tests turn the offers
// on and pick how the player watches; each show answers at once.

#include "ui/windows/level/IRewardedAds.h"

namespace meta {

class LocalRewardedAds final : public ui::IRewardedAds {
public:
    bool IsInitialized() const override { return true; }
    bool IsAdBoosterRewardReadyToShow(int, const level::LevelSettings&) const override { return boosterReady; }
    platform::promise::Promise<ui::AdShowResult> ShowAdBoosterReward(const RewardMap&) override {
        ++boosterShows;
        return platform::promise::Promise<ui::AdShowResult>::Resolved(result);
    }
    void OnAdBoosterSkip() override { ++boosterSkips; }
    bool IsAdExtraTimeRewardReadyToShow(int, const level::LevelSettings&) const override { return extraTimeReady; }
    platform::promise::Promise<ui::AdShowResult> ShowAdExtraTimeReward(const RewardMap&) override {
        ++extraTimeShows;
        return platform::promise::Promise<ui::AdShowResult>::Resolved(result);
    }

    bool boosterReady = false;
    bool extraTimeReady = false;
    ui::AdShowResult result = ui::AdShowResult::Success;
    int boosterShows = 0;
    int boosterSkips = 0;
    int extraTimeShows = 0;
};

}  // namespace meta
