#pragma once
// A provider that shows nothing: never an ad ready, so no offer appears;
// a show that is asked all the same answers Failed (nothing was watched, so
// nothing may be granted). Each call is logged at level Trace. No installer
// binds it; it can stand where the SDK's provider is not wanted.

#include "meta/store/ads/IAdProvider.h"

namespace core {
class LogSystem;
}

namespace meta {

class DummyMonetization final : public IAdProvider {
public:
    explicit DummyMonetization(core::LogSystem* logSystem = nullptr) : _logSystem(logSystem) {}

    bool IsReady(AdTypes, std::string_view) const override { return false; }
    platform::promise::Promise<AdShowResult> ShowRewarded(AdTypes adType, const std::string& placement,
                                                          const EventProperties& eventProperties) override;
    platform::promise::Promise<AdShowResult> ShowInterstitial(AdTypes adType, const std::string& placement) override;
    platform::promise::Promise<AdShowResult> ShowBanner(AdTypes adType, const std::string& placement);
    void HideBanner(AdTypes adType, const std::string& placement);
    std::optional<AppLovinImpressionData> GetImpressionData(EAdType) const override { return std::nullopt; }
    void Initialize(bool onlyRewarded) override;
    bool IsInitialized() const override { return true; }
    bool IsSystemReady() const override { return true; }

private:
    void Trace(const std::string& line) const;
    core::LogSystem* _logSystem;
};

}  // namespace meta
