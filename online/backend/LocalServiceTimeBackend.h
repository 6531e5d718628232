#pragma once
// A working stand-in for the backend's "service_time" script: answers at once
// with the reply envelope around the given clock's time (the system clock by
// default), as the hosted backend would.

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "online/backend/IServiceTimeBackend.h"

namespace online {

class LocalServiceTimeBackend final : public IServiceTimeBackend {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit LocalServiceTimeBackend(Clock clock = [] { return std::chrono::system_clock::now(); })
        : _clock(std::move(clock)) {}

    platform::promise::Promise<std::string> GetNtpTime() override {
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(_clock().time_since_epoch()).count();
        return platform::promise::Promise<std::string>::Resolved(
            R"({"status":200,"data":{"response":{"data":")" + std::to_string(milliseconds) +
            R"("},"success":true}})");
    }

private:
    Clock _clock;
};

}  // namespace online
