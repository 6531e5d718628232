/*
 * Answers each show at once with an already resolved promise, after tracing the call to the
 * injected log or, without one, to the static log.
 */
#include "meta/store/ads/DummyMonetization.h"

#include "core/logging/LogSystem.h"

namespace meta {

using platform::promise::Promise;

// The log pointer is not owned and may be null; when given, it has to outlive this object.
void DummyMonetization::Trace(const std::string& line) const {
    if (_logSystem != nullptr) {
        _logSystem->LogTrace(line);
    } else {
        core::LogSystem::Trace(line);
    }
}

Promise<AdShowResult> DummyMonetization::ShowRewarded(AdTypes, const std::string& placement, const EventProperties&) {
    Trace("Show rewarded: " + placement);
    return Promise<AdShowResult>::Resolved(AdShowResult::Failed);
}

Promise<AdShowResult> DummyMonetization::ShowInterstitial(AdTypes, const std::string& placement) {
    Trace("Show interstitial: " + placement);
    return Promise<AdShowResult>::Resolved(AdShowResult::Failed);
}

Promise<AdShowResult> DummyMonetization::ShowBanner(AdTypes, const std::string& placement) {
    Trace("Show banner: " + placement);
    // A banner answers Success, unlike the two full shows, whose Failed keeps a caller from
    // granting a reward.
    return Promise<AdShowResult>::Resolved(AdShowResult::Success);
}

void DummyMonetization::HideBanner(AdTypes, const std::string& placement) { Trace("Hide banner: " + placement); }

void DummyMonetization::Initialize(bool onlyRewarded) {
    Trace(std::string("Ads initialized with only rewarded: ") + (onlyRewarded ? "True" : "False"));
}

}  // namespace meta
