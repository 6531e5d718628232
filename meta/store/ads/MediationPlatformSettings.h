/*
 * Plain storage behind IMediationSettings: the getters hand out references into the record's own
 * fields, and the setters replace them in place. The fields are public, so a record can also be
 * filled directly, and a change shows at the next getter call.
 */
#pragma once
// One platform's designer record of the ad mediation (an element of the ad
// system installer's list): its game id, the placement names and the
// banner switch.

#include "meta/store/ads/IMediationSettings.h"

#include <string>

namespace meta {

class MediationPlatformSettings final : public IMediationSettings {
public:
    // The defaults use three names only: one for the banner, one for the interstitial and one
    // shared by the rewarded offers. A record that overrides nothing therefore sends an energy
    // offer and a chest offer to the same placement, "rewardedVideo".
    struct AdPlacementSettings {
        std::string AdBannerPlacement = "banner";
        std::string AdDoubleRewardPlacement = "rewardedVideo";
        std::string AdEnergyPlacement = "rewardedVideo";
        std::string AdChestPlacement = "rewardedVideo";
        std::string AdExtraTimePlacement = "rewardedVideo";
        std::string AdInterstitialPlacement = "video";
        std::string AdChestDoubleRewardPlacement = "rewardedVideo";
        std::string AdBoosterRewardPlacement = "rewardedVideo";
        bool operator==(const AdPlacementSettings&) const = default;
    };

    AdTargetPlatform Platform() const override { return _platform; }
    const std::string& GameId() const override { return _gameId; }
    // Assigning here changes the string that earlier GameId() references point to, so a caller
    // that needs the old value has to copy it.
    void GameId(std::string value) override { _gameId = std::move(value); }
    const std::string& GoogleAdAppId() const { return _googleAdAppId; }
    void GoogleAdAppId(std::string value) { _googleAdAppId = std::move(value); }
    bool IsBottomBannerSupported() const { return _isBottomBannerSupported; }
    void IsBottomBannerSupported(bool value) { _isBottomBannerSupported = value; }

    const std::string& GetAdBannerPlacement() const override { return _adPlacements.AdBannerPlacement; }
    const std::string& GetAdDoubleRewardPlacement() const override { return _adPlacements.AdDoubleRewardPlacement; }
    const std::string& GetAdEnergyPlacement() const override { return _adPlacements.AdEnergyPlacement; }
    const std::string& GetAdChestPlacement() const override { return _adPlacements.AdChestPlacement; }
    const std::string& GetAdExtraTimePlacement() const override { return _adPlacements.AdExtraTimePlacement; }
    const std::string& GetAdInterstitialPlacement() const override { return _adPlacements.AdInterstitialPlacement; }
    const std::string& GetAdChestDoubleRewardPlacement() const override {
        return _adPlacements.AdChestDoubleRewardPlacement;
    }
    const std::string& GetAdBoosterRewardPlacement() const override { return _adPlacements.AdBoosterRewardPlacement; }
    // Reads the same switch as IsBottomBannerSupported, which is not part of the interface.
    bool GetIsBottomBannerSupported() const override { return _isBottomBannerSupported; }

    // A record left unset counts as Android, so one for another platform has to set this.
    AdTargetPlatform _platform = AdTargetPlatform::Android;
    std::string _gameId;
    AdPlacementSettings _adPlacements;
    std::string _googleAdAppId;
    bool _isBottomBannerSupported = false;
};

}  // namespace meta
