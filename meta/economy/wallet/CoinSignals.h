#pragma once
// The coin wallet's signals, declared by CoinManagerInstaller.
// CoinsUpdatedSignal is a shared object, a new one per change; its firer may
// clear UpdateAnalytics.

#include <cstdint>
#include <memory>

namespace meta {

struct CoinsUpdatedSignal {
    std::int32_t Count = 0;
    bool UpdateAnalytics = true;
};
using CoinsUpdatedSignalPtr = std::shared_ptr<CoinsUpdatedSignal>;

// After every write of the coin count.
struct CoinsSaveSignal {};

}  // namespace meta
