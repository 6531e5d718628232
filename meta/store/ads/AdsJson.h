/*
 * Maps the ad records to JSON field by field, for the settings read at installation and for the
 * data kept in the profile. Each list names members of the struct itself, so a member renamed
 * there must be renamed here in the same change, and a new one has to be added to its list to take
 * part. AdSettings alone uses the strict form; its sub-records, the counters, the privacy answers
 * and the platform records use the form with defaults.
 */
#pragma once
// The field JSON forms of the ad records: the ad system installer's asset
// (the four variants and the platform records) and the profile's counters
// and privacy answers. For sources only: it pulls in the JSON library.

#include "meta/store/ads/AdSettings.h"
#include "meta/store/ads/AdsCounterData.h"
#include "meta/store/ads/AppLovinPrivacy.h"
#include "meta/store/ads/MediationPlatformSettings.h"
#include "platform/json/Json.h"

namespace meta {

// AdSettings holds each of the next three records twice, once under the type's own name and once
// with ForPayers added, such as AdInterstitial and AdInterstitialForPayers. A field added to one
// of these lists therefore concerns both copies in each of the four variants, eight places in the
// asset.
PLATFORM_JSON_RECORD_WITH_DEFAULT(AdExtraTimeReward, AdExtraTimeRewardEnabled, AdExtraTimeTimeout, AdExtraTimeFailCount,
                                  AdExtraTimeMinLevel, AdExtraTimeIntervalInLevels, AdExtraTimeCountInDay)
PLATFORM_JSON_RECORD_WITH_DEFAULT(AdBoosterReward, AdBoosterRewardEnabled, AdBoosterRewardTimeout,
                                  AdBoosterRewardHardLevelAccess, AdBoosterRewardMinLevel, AdBoosterRewardFailCount,
                                  AdBoosterRewardIntervalInLevels, AdBoosterRewardHasCountInDay,
                                  AdBoosterRewardCountInDay)
PLATFORM_JSON_RECORD_WITH_DEFAULT(AdInterstitial, AdInterstitialEnabled, IsAdInterstitialInterval,
                                  AdInterstitialMinimumLevel, AdInterstitialIntervalInLevels, AdInterstitialLevels,
                                  AdInterstitialSkipFirstHour, AdInterstitialEachLevelMode,
                                  AdInterstitialEachLevelModeMinLevel, AdInterstitialEachLevelPassed,
                                  AdInterstitialEachLevelPassedMinLevel)
// Strict: an asset carries every field, the six sub-records included.
PLATFORM_JSON_RECORD(AdSettings, Label, AdDoubleRewardEnabled, AdDoubleRewardLevelInterval, AdDoubleRewardMinLevel,
                     AdDoubleRewardTimeout, AdDoubleRewardTimeoutInLevels, AdDoubleRewardChance,
                     AdDoubleRewardHasCountInDay, AdDoubleRewardCountInDay, AdDoubleRewardCountInDayForPayers,
                     AdExtraTimeReward, AdExtraTimeRewardForPayers, AdEnergyTimeout, AdEnergyPerHour,
                     AdEnergyRewardEnabled, AdEnergyRewardHasCountInDay, AdEnergyRewardCountInDay,
                     AdEnergyRewardCountInDayForPayers, AdBoosterReward, AdBoosterRewardForPayers,
                     AdDoubleChestRewardMinLevel, AdDoubleChestRewardLevelWithoutAds, AdChestEnabled,
                     AdChestIntervalInMinutes, AdChestMinimumLevel, AdChestIntervalInLevels, AdChestHasCountInDay,
                     AdChestCountInDay, AdChestCountInDayForPayers, AdInterstitial, AdInterstitialForPayers,
                     AdBottomBannerEnabled, AdBottomBannerOnlyGameplay)
PLATFORM_JSON_RECORD_WITH_DEFAULT(AdsCounterData, LastSessionStart, AdChestCount, AdDoubleRewardCount, AdBoosterCount,
                                  AdEnergyRewardCount)
PLATFORM_JSON_RECORD_WITH_DEFAULT(PrivacyStatus, HasAccepted, HasShown)
PLATFORM_JSON_RECORD_WITH_DEFAULT(AppLovinPrivacy, Consent, PrivacyPolicy)
using AdPlacementSettings = MediationPlatformSettings::AdPlacementSettings;
// The type is nested in MediationPlatformSettings, so the alias above gives the macro a plain name
// for it within this namespace. Sources that include this header see that alias too, so another
// meta::AdPlacementSettings would clash with it.
PLATFORM_JSON_RECORD_WITH_DEFAULT(AdPlacementSettings, AdBannerPlacement, AdDoubleRewardPlacement, AdEnergyPlacement,
                                  AdChestPlacement, AdExtraTimePlacement, AdInterstitialPlacement,
                                  AdChestDoubleRewardPlacement, AdBoosterRewardPlacement)
PLATFORM_JSON_RECORD_WITH_DEFAULT(MediationPlatformSettings, _platform, _gameId, _adPlacements, _googleAdAppId,
                                  _isBottomBannerSupported)

}  // namespace meta
