#pragma once
// The ad rules as the game flow asks them (meta's AdSystem answers it):
// whether the ad service is ready to leave the start state, and an
// interstitial when the rules allow one now.

namespace meta {

class IAdSystem {
public:
    virtual ~IAdSystem() = default;
    virtual bool IsSystemReady() const = 0;
    // Shows an interstitial if the ad rules allow one now.
    virtual void TryShowInterstitial() = 0;
};

}  // namespace meta
