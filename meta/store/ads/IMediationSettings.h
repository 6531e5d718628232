/*
 * Abstract view of one platform's ad settings, so that readers depend on neither the storage nor
 * the defaults behind it.
 */
#pragma once
// The placement names of the current platform, handed to the ad SDK.

#include "meta/store/ads/AdTypes.h"

#include <string>

namespace meta {

class IMediationSettings {
public:
    virtual ~IMediationSettings() = default;
    // Tells which platform the record is for, so one can be picked from several.
    virtual AdTargetPlatform Platform() const = 0;
    virtual const std::string& GameId() const = 0;
    virtual void GameId(std::string value) = 0;
    // The placement getters return references, so an implementation needs stored strings behind
    // them, not temporaries.
    virtual const std::string& GetAdBannerPlacement() const = 0;
    virtual const std::string& GetAdDoubleRewardPlacement() const = 0;
    virtual const std::string& GetAdEnergyPlacement() const = 0;
    virtual const std::string& GetAdChestPlacement() const = 0;
    virtual const std::string& GetAdExtraTimePlacement() const = 0;
    virtual const std::string& GetAdInterstitialPlacement() const = 0;
    virtual const std::string& GetAdChestDoubleRewardPlacement() const = 0;
    virtual const std::string& GetAdBoosterRewardPlacement() const = 0;
    virtual bool GetIsBottomBannerSupported() const = 0;
};

}  // namespace meta
