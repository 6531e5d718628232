/*
 * Answers readiness questions from two public flags that a test can flip at any time. The flags
 * are independent of each other, and the show methods consult neither.
 */
#pragma once
// An ad provider whose readiness the test sets; it is never asked to show
// (a show answers Failed at once).

#include "meta/store/ads/IAdProvider.h"

#include <optional>
#include <string>
#include <string_view>

namespace test_support {

class ReadyAds final : public meta::IAdProvider {
public:
    // The same answer for every ad type and string, so one type can't be ready while another
    // isn't.
    bool IsReady(meta::AdTypes, std::string_view) const override { return ready; }
    platform::promise::Promise<meta::AdShowResult> ShowRewarded(meta::AdTypes, const std::string&,
                                                                const EventProperties&) override {
        // Already resolved when returned, so the caller has no pending show to wait for.
        return platform::promise::Promise<meta::AdShowResult>::Resolved(meta::AdShowResult::Failed);
    }
    platform::promise::Promise<meta::AdShowResult> ShowInterstitial(meta::AdTypes, const std::string&) override {
        return platform::promise::Promise<meta::AdShowResult>::Resolved(meta::AdShowResult::Failed);
    }
    std::optional<meta::AppLovinImpressionData> GetImpressionData(meta::EAdType) const override { return std::nullopt; }
    // Doesn't touch the initialized flag; only the test changes it.
    void Initialize(bool) override {}
    bool IsInitialized() const override { return initialized; }
    bool IsSystemReady() const override { return initialized; }
    bool ready = true;
    bool initialized = true;
};

}  // namespace test_support
