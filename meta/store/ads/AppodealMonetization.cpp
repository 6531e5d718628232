/*
 * Bridges the SDK's callbacks to promises. Initialize installs the callbacks, Show parks a promise
 * in the slot of its ad kind, and the closing or failure callback settles that slot through
 * Complete. Initialize has to come before a show, or no callback would be there to settle it.
 * Revenue arrives by its own callback and is kept as the latest record, which GetImpressionData
 * hands out.
 */
#include "meta/store/ads/AppodealMonetization.h"

namespace meta {

AppodealMonetization::AppodealMonetization(platform::ads::IAdMediationSdk& sdk, std::string applicationKey)
    : _sdk(sdk), _applicationKey(std::move(applicationKey)) {}

// The flag falls first, so a callback still held or run by the SDK does nothing from here on. The
// pending shows are then ended, so that their waiters get an answer.
AppodealMonetization::~AppodealMonetization() {
    *_alive = false;
    _sdk.SetCallbacks({});
    Complete(_interstitialCompletion, AdShowResult::Failed);
    Complete(_rewardedCompletion, AdShowResult::Failed);
}

// The slot is emptied before Resolve, so a continuation that starts another show of this kind
// finds it free and its new promise is not wiped afterwards. An empty slot makes this a no-op,
// which absorbs late or doubled callbacks.
void AppodealMonetization::Complete(std::optional<Completion>& pending, AdShowResult result) {
    if (!pending) return;
    Completion completion = *pending;
    pending.reset();
    if (completion.IsPending()) completion.Resolve(result);
}

void AppodealMonetization::Initialize(bool onlyRewarded) {
    platform::ads::AdCallbacks callbacks;
    // The callbacks hold the flag weakly: lock fails once this object is gone, and a false value
    // covers the time while the destructor runs. Both are tested before any member is touched.
    std::weak_ptr<bool> alive = _alive;
    callbacks.initializationFinished = [this, alive] {
        if (auto live = alive.lock(); live && *live) _initialized = true;
    };
    callbacks.adRevenueReceived = [this, alive](const platform::ads::AdRevenueInfo& info) {
        if (auto live = alive.lock(); !live || !*live) return;
        AppLovinImpressionData data;
        data.AdFormat = info.adType;
        data.AdNetwork = info.networkName;
        data.AdUnitId = info.adUnitName;
        data.DspName = info.demandSource;
        data.AdPlacement = info.placement;
        // The one placement reported fills both fields, and LifetimeRevenue stays empty.
        data.AdNetworkPlacement = info.placement;
        data.Revenue = info.revenue;
        data.RevenuePrecision = info.revenuePrecision;
        data.Country = "Unknown";
        data.CreativeId = "Unknown";
        _impressionData = std::move(data);
    };
    callbacks.interstitialClosed = [this, alive] {
        if (auto live = alive.lock(); live && *live) Complete(_interstitialCompletion, AdShowResult::Success);
    };
    callbacks.interstitialFailedToShow = [this, alive] {
        if (auto live = alive.lock(); live && *live) Complete(_interstitialCompletion, AdShowResult::Failed);
    };
    callbacks.rewardedVideoClosed = [this, alive](bool finished) {
        if (auto live = alive.lock(); live && *live) {
            Complete(_rewardedCompletion, finished ? AdShowResult::Success : AdShowResult::Failed);
        }
    };
    callbacks.rewardedVideoFailedToShow = [this, alive] {
        if (auto live = alive.lock(); live && *live) Complete(_rewardedCompletion, AdShowResult::Failed);
    };
    _sdk.SetCallbacks(std::move(callbacks));
    const int types = onlyRewarded ? platform::ads::kRewardedVideo
                                   : (platform::ads::kRewardedVideo | platform::ads::kInterstitial);
    _sdk.Initialize(_applicationKey, types);
}

bool AppodealMonetization::IsReady(AdTypes adTypes, std::string_view) const {
    switch (adTypes) {
        case AdTypes::Interstitial: return _sdk.IsLoaded(platform::ads::kInterstitial);
        case AdTypes::Rewarded: return _sdk.IsLoaded(platform::ads::kRewardedVideo);
        default: return false;
    }
}

platform::promise::Promise<AdShowResult> AppodealMonetization::Show(std::optional<Completion>& pending,
                                                                    platform::ads::ShowStyle style,
                                                                    const std::string& placement) {
    // The promise is stored before the SDK is called, so a callback arriving inside that call
    // finds it. The local copy is returned because the slot may be empty again by then.
    Complete(pending, AdShowResult::Failed);
    Completion completion;
    pending = completion;
    _sdk.Show(style, placement);
    return completion;
}

platform::promise::Promise<AdShowResult> AppodealMonetization::ShowRewarded(AdTypes, const std::string& placement,
                                                                            const EventProperties&) {
    return Show(_rewardedCompletion, platform::ads::ShowStyle::RewardedVideo, placement);
}

platform::promise::Promise<AdShowResult> AppodealMonetization::ShowInterstitial(AdTypes, const std::string& placement) {
    return Show(_interstitialCompletion, platform::ads::ShowStyle::Interstitial, placement);
}

// The same record answers for either ad type; it is empty until the first revenue callback and is
// not cleared between shows.
std::optional<AppLovinImpressionData> AppodealMonetization::GetImpressionData(EAdType) const { return _impressionData; }

}  // namespace meta
