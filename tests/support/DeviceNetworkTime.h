#pragma once
// A server clock for suites that need one bound but no backend: the device's
// clock, counted from 1900-01-01 UTC, always untrusted.

#include "online/backend/INetworkTimeManager.h"

#include <chrono>

namespace test_support {

class DeviceNetworkTime final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override {
        return std::chrono::system_clock::now();
    }
    double GetTotalSeconds() const override {
        return 2208988800.0 + std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    bool IsTrustedTime() const override { return false; }
};

}  // namespace test_support
