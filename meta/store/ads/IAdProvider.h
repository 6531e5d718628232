#pragma once
// The contract the ad rules (AdSystem) show their ads through: one provider
// over the ad-mediation service (AppodealMonetization) or one that shows
// nothing (DummyMonetization). Each show answers on the main thread how the
// ad ended; a show never rejects: what cannot be shown, fails or is closed
// early answers Failed.

#include "meta/store/AdSignal.h"
#include "meta/store/ads/AdTypes.h"
#include "meta/store/ads/AppLovinImpressionData.h"
#include "platform/promise/Promise.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace meta {

class IAdProvider {
public:
    using EventProperties = std::map<std::string, std::any>;

    virtual ~IAdProvider() = default;
    // An ad of that kind can be shown now (every frame: no allocation).
    virtual bool IsReady(AdTypes adTypes, std::string_view placement) const = 0;
    virtual platform::promise::Promise<AdShowResult> ShowRewarded(AdTypes adType, const std::string& placement,
                                                                  const EventProperties& eventProperties) = 0;
    virtual platform::promise::Promise<AdShowResult> ShowInterstitial(AdTypes adType, const std::string& placement) = 0;
    virtual std::optional<AppLovinImpressionData> GetImpressionData(EAdType type) const = 0;
    virtual void Initialize(bool onlyRewarded) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsSystemReady() const = 0;
};

}  // namespace meta
