/*
 * Holds the switches, limits and waits that AdSystem reads when it decides whether an ad may be
 * offered. AdSystem keeps four AdSettings, points at one of them and reads the fields at each
 * test, so a value changed in the active one counts from the next test on. Several offers have a
 * separate sub-record or limit for payers.
 */
#pragma once
// One variant of the ad rules (the ad system's installer holds four) and its
// sub-records. Plain records: the remote ad settings file writes into the
// active one in place. Header-only, so the remote settings (online) build
// the record before the ad system exists.

#include <string>
#include <vector>

namespace meta {

struct AdExtraTimeReward {
    bool AdExtraTimeRewardEnabled = true;
    double AdExtraTimeTimeout = 86400;
    // Outside the V2 to V4 variants this is a divisor: 6 opens the offer at 5, 11 or 17 fails of a
    // level, and a value below 1 refuses it.
    int AdExtraTimeFailCount = 6;
    int AdExtraTimeMinLevel = 13;
    int AdExtraTimeIntervalInLevels = 1;
    int AdExtraTimeCountInDay = 5;
    bool operator==(const AdExtraTimeReward&) const = default;
};

struct AdBoosterReward {
    bool AdBoosterRewardEnabled = true;
    double AdBoosterRewardTimeout = 86400;
    // An exclusive bound: the level's Hard must be below this value, not equal to it.
    int AdBoosterRewardHardLevelAccess = 0;
    int AdBoosterRewardMinLevel = 13;
    int AdBoosterRewardFailCount = 4;
    int AdBoosterRewardIntervalInLevels = 1;
    bool AdBoosterRewardHasCountInDay = false;
    int AdBoosterRewardCountInDay = 5;
    bool operator==(const AdBoosterReward&) const = default;
};

struct AdInterstitial {
    bool AdInterstitialEnabled = true;
    bool IsAdInterstitialInterval = true;
    int AdInterstitialMinimumLevel = 7;
    int AdInterstitialIntervalInLevels = 2;
    // Read when IsAdInterstitialInterval is false; an empty list then matches no level.
    std::vector<int> AdInterstitialLevels;
    // Compared with the profile's age in fractional hours: at 24, an age of 23.5 hours is still
    // too young.
    int AdInterstitialSkipFirstHour = 24;
    bool AdInterstitialEachLevelMode = false;
    int AdInterstitialEachLevelModeMinLevel = 100;
    bool AdInterstitialEachLevelPassed = false;
    int AdInterstitialEachLevelPassedMinLevel = 20;
    bool operator==(const AdInterstitial&) const = default;
};

struct AdSettings {
    std::string Label = "MORE_ADS_V1";
    bool AdDoubleRewardEnabled = true;
    int AdDoubleRewardLevelInterval = 5;
    int AdDoubleRewardMinLevel = 4;
    int AdDoubleRewardTimeout = 1800;
    int AdDoubleRewardTimeoutInLevels = 0;
    int AdDoubleRewardChance = 50;
    bool AdDoubleRewardHasCountInDay = false;
    int AdDoubleRewardCountInDay = 5;
    int AdDoubleRewardCountInDayForPayers = 5;
    // The struct keyword is needed because the member takes its type's name and hides it, so the
    // next line could not name the type without it.
    struct AdExtraTimeReward AdExtraTimeReward;
    struct AdExtraTimeReward AdExtraTimeRewardForPayers;
    double AdEnergyTimeout = 86400;
    int AdEnergyPerHour = 5;
    bool AdEnergyRewardEnabled = true;
    bool AdEnergyRewardHasCountInDay = false;
    int AdEnergyRewardCountInDay = 5;
    int AdEnergyRewardCountInDayForPayers = 5;
    struct AdBoosterReward AdBoosterReward;
    struct AdBoosterReward AdBoosterRewardForPayers;
    int AdDoubleChestRewardMinLevel = 30;
    int AdDoubleChestRewardLevelWithoutAds = 20;
    bool AdChestEnabled = true;
    int AdChestIntervalInMinutes = 120;
    int AdChestMinimumLevel = 15;
    int AdChestIntervalInLevels = 10;
    bool AdChestHasCountInDay = false;
    int AdChestCountInDay = 5;
    int AdChestCountInDayForPayers = 5;
    struct AdInterstitial AdInterstitial;
    struct AdInterstitial AdInterstitialForPayers;
    bool AdBottomBannerEnabled = false;
    bool AdBottomBannerOnlyGameplay = false;
    bool operator==(const AdSettings&) const = default;
};

}  // namespace meta
