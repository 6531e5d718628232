#pragma once
// The server clock.

#include <chrono>

namespace online {

class INetworkTimeManager {
public:
    virtual ~INetworkTimeManager() = default;
    // 1900-01-01 UTC plus the server clock's seconds plus the local time
    // zone's whole hours.
    virtual std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const = 0;
    // The server clock in seconds since 1900-01-01 UTC; a clock that has
    // never heard from the server reads 0.
    virtual double GetTotalSeconds() const { return 0; }
    // Whether a sample has arrived, and whether it came from the backend.
    virtual bool IsTimeLoaded() const { return true; }
    virtual bool IsTrustedTime() const { return true; }
};

}  // namespace online
