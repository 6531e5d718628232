#pragma once
// The device's clock as a UTC date and time, for the reports that count by
// the device rather than the server (retention). Tests bind their own.

#include "core/time/DateTime.h"

#include <chrono>

namespace analytics {

class IUtcClock {
public:
    virtual ~IUtcClock() = default;
    virtual core::DateTime UtcNow() const = 0;
};

class DeviceUtcClock final : public IUtcClock {
public:
    core::DateTime UtcNow() const override {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    }
};

}  // namespace analytics
