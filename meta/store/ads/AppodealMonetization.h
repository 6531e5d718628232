#pragma once
// The provider over the ad-mediation service's SDK (platform/ads).
//
// Protocol: AdSystem calls Initialize once (onlyRewarded: the payer flag);
// it registers the SDK's six callbacks and starts the SDK with the
// application key and rewarded video only, or rewarded video and
// interstitial. Each ad kind has at most one pending show: a new show of a
// kind first ends the pending one with Failed. An interstitial closed
// answers Success, failed to show Failed; a rewarded video closed answers
// Success only with the finished flag (closed early is Failed, never
// Skipped), failed to show Failed. A callback with nothing of its kind
// pending, or for a show already ended, is ignored. Every result arrives on
// the main thread (the SDK calls back there). The key is never logged.

#include "meta/store/ads/IAdProvider.h"
#include "platform/ads/AdMediationSdk.h"

#include <memory>
#include <optional>
#include <string>

namespace meta {

class AppodealMonetization final : public IAdProvider {
public:
    AppodealMonetization(platform::ads::IAdMediationSdk& sdk, std::string applicationKey);
    ~AppodealMonetization() override;

    bool IsReady(AdTypes adTypes, std::string_view placement) const override;
    platform::promise::Promise<AdShowResult> ShowRewarded(AdTypes adType, const std::string& placement,
                                                          const EventProperties& eventProperties) override;
    platform::promise::Promise<AdShowResult> ShowInterstitial(AdTypes adType, const std::string& placement) override;
    std::optional<AppLovinImpressionData> GetImpressionData(EAdType type) const override;
    void Initialize(bool onlyRewarded) override;
    bool IsInitialized() const override { return _initialized; }
    bool IsSystemReady() const override { return _isSystemReady; }

private:
    using Completion = platform::promise::Promise<AdShowResult>;
    static void Complete(std::optional<Completion>& pending, AdShowResult result);
    platform::promise::Promise<AdShowResult> Show(std::optional<Completion>& pending, platform::ads::ShowStyle style,
                                                  const std::string& placement);

    platform::ads::IAdMediationSdk& _sdk;
    std::string _applicationKey;
    std::optional<Completion> _interstitialCompletion;
    std::optional<Completion> _rewardedCompletion;
    bool _initialized = false;
    std::optional<AppLovinImpressionData> _impressionData;
    bool _isSystemReady = true;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace meta
