#pragma once
// Shared pieces of the log tests: a recorder standing in for the host's own
// output, and a fixed UTC clock.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/BufferedLogHandler.h"
#include "platform/log/Debug.h"

namespace core_test {

struct HostLine {
    platform::log::LogType Type;
    std::string Message;
    friend bool operator==(const HostLine&, const HostLine&) = default;
};

class HostRecorder final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType type, std::string_view, std::string_view message) override {
        Lines.push_back({type, std::string(message)});
    }
    void LogException(const std::exception& exception, std::string_view) override {
        Lines.push_back({platform::log::LogType::Exception, exception.what()});
    }
    std::vector<HostLine> Lines;
};

// 2024-03-05 14:07:09.123 UTC
inline core::BufferedLogHandler::DateTime FixedTime() {
    using namespace std::chrono;
    return sys_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{9} + milliseconds{123};
}

}  // namespace core_test
