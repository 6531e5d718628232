#pragma once
// Stand-in server clock until the backend connection is built: the device's
// clock, counted from 1900-01-01 UTC.

#include "online/backend/INetworkTimeManager.h"

#include <chrono>

namespace online {

class LocalNetworkTimeManager final : public INetworkTimeManager {
public:
    // Seconds from 1900-01-01 to 1970-01-01.
    static constexpr double kEpochOffset = 2208988800.0;

    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override {
        return std::chrono::system_clock::now();
    }
    double GetTotalSeconds() const override {
        const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
        return kEpochOffset + std::chrono::duration<double>(since1970).count();
    }
};

}  // namespace online
