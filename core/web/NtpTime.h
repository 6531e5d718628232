#pragma once
// The backend's clock on the game's time scale: seconds since 1900-01-01
// 00:00 UTC as a real number. GetNtpTime never fails: when the backend's
// answer is missing or unusable (the call rejects, the reply is no JSON, an
// object is missing, the milliseconds text is not an unsigned 64-bit decimal
// number) it resolves with (false, LocalTime()) instead of (true, server
// time). Nothing is logged. Main thread, in the backend call's promise chain.

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/promise/Promise.h"

namespace online {
class IServiceTimeBackend;
}

namespace core {

// The payload of the "service_time" reply: the server time in milliseconds
// since 1970-01-01 00:00 UTC, as decimal text.
struct ServiceTimeData {
    std::string data;
};

class NtpTime {
public:
    // Seconds from 1900-01-01 to 1970-01-01 (the name is historical).
    static constexpr std::uint64_t SecondsFrom1990To1970 = 2208988800ULL;

    // (true, server seconds) or (false, device seconds).
    using Result = std::pair<bool, double>;

    static platform::promise::Promise<Result> GetNtpTime(online::IServiceTimeBackend& backendManager);
    // The device's UTC clock now, on the 1900 scale, with fractions.
    static double LocalTime();
    // `time` on the 1900 scale.
    static double ToNtpSeconds(std::chrono::system_clock::time_point time);
    // The reply's server time on the 1900 scale; throws on any unusable part.
    static double ParseReply(const std::string& reply);
};

}  // namespace core
