#pragma once
// The game flow's face of the ad rules for suites without the ad system:
// always ready, shows nothing, counts the interstitials asked for.

#include "meta/store/IAdSystem.h"

namespace test_support {

class CountingAdSystem final : public meta::IAdSystem {
public:
    bool IsSystemReady() const override { return ready; }
    void TryShowInterstitial() override { ++interstitialRequests; }
    bool ready = true;
    int interstitialRequests = 0;
};

}  // namespace test_support
