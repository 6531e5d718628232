/*
 * Puts two clocks on one scale: the backend's reply, parsed from nested JSON, and the device clock
 * as the fallback. GetNtpTime joins them, and the flag in its result tells the caller which one it
 * got.
 */
#include "core/web/NtpTime.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

#include "online/backend/IServiceTimeBackend.h"

namespace core {

double NtpTime::ToNtpSeconds(std::chrono::system_clock::time_point time) {
    const double sinceEpoch = std::chrono::duration<double>(time.time_since_epoch()).count();
    return sinceEpoch + static_cast<double>(SecondsFrom1990To1970);
}

double NtpTime::LocalTime() { return ToNtpSeconds(std::chrono::system_clock::now()); }

double NtpTime::ParseReply(const std::string& reply) {
    const nlohmann::json envelope = nlohmann::json::parse(reply);
    const ServiceTimeData time{envelope.at("data").at("response").at("data").get<std::string>()};
    std::uint64_t milliseconds = 0;
    const char* begin = time.data.data();
    const char* end = begin + time.data.size();
    // from_chars skips no blanks and accepts no minus sign here, and it reports overflow. It does
    // stop quietly at a stray character, so "12a" is caught only by comparing `stop` with `end`.
    const auto [stop, error] = std::from_chars(begin, end, milliseconds);
    if (time.data.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument("The server time '" + time.data + "' is no unsigned decimal number");
    }
    // "1500" gives 1.5 + 2208988800 = 2208988801.5.
    return static_cast<double>(milliseconds) / 1000.0 + static_cast<double>(SecondsFrom1990To1970);
}

platform::promise::Promise<NtpTime::Result> NtpTime::GetNtpTime(online::IServiceTimeBackend& backendManager) {
    platform::promise::Promise<std::string> reply;
    // A throw from the call itself happens before there is a promise to catch on, so it needs its
    // own fallback.
    try {
        reply = backendManager.GetNtpTime();
    } catch (...) {
        return platform::promise::Promise<Result>::Resolved(Result{false, LocalTime()});
    }
    return reply.Then([](const std::string& text) {
                    return Result{true, ParseReply(text)};
                })
        .Catch([](std::exception_ptr) {
            return Result{false, LocalTime()};
        });
}

}  // namespace core
