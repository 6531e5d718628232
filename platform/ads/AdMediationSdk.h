#pragma once
// The ad-mediation service's SDK as the game calls it: register the
// callbacks, initialise with the application key and the ad types, ask
// whether an ad of a type is loaded, show one of a style at a placement name.
// Every callback runs on the main thread; the SDK loads the next ad of a
// type by itself after each show.

#include <functional>
#include <string>

namespace platform::ads {

// Ad types, combinable as flags for Initialize.
enum AdTypeFlags : int { kInterstitial = 1, kRewardedVideo = 2 };

enum class ShowStyle : int { Interstitial = 0, RewardedVideo = 1 };

// What one impression paid, as the network reports it.
struct AdRevenueInfo {
    std::string adType;        // "INTERSTITIAL", "REWARDED_VIDEO"
    std::string networkName;
    std::string adUnitName;
    std::string demandSource;
    std::string placement;
    double revenue = 0;
    std::string revenuePrecision;
};

struct AdCallbacks {
    std::function<void()> initializationFinished;
    std::function<void(const AdRevenueInfo&)> adRevenueReceived;
    std::function<void()> interstitialClosed;
    std::function<void()> interstitialFailedToShow;
    // finished: the video played to its end.
    std::function<void(bool finished)> rewardedVideoClosed;
    std::function<void()> rewardedVideoFailedToShow;
};

class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;
    virtual void SetCallbacks(AdCallbacks callbacks) = 0;
    // adTypes: AdTypeFlags. The key is handed to the network only.
    virtual void Initialize(const std::string& applicationKey, int adTypes) = 0;
    virtual bool IsLoaded(int adType) const = 0;
    virtual void Show(ShowStyle style, const std::string& placement) = 0;
};

}  // namespace platform::ads
