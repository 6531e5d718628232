#pragma once
// The ad mediation as the game flow asks it.

namespace meta {

class IAdSystem {
public:
    virtual ~IAdSystem() = default;
    virtual bool IsSystemReady() const = 0;
    // Shows an interstitial if the ad rules allow one now.
    virtual void TryShowInterstitial() = 0;
};

// Stand-in until ads are built: always ready, shows nothing, counts the asks.
class LocalAdSystem final : public IAdSystem {
public:
    bool IsSystemReady() const override { return ready; }
    void TryShowInterstitial() override { ++interstitialRequests; }
    bool ready = true;
    int interstitialRequests = 0;
};

}  // namespace meta
