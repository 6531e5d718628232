#pragma once
// Records every host log line. Install it for a scope:
//   auto log = std::make_shared<test_support::LogRecorder>();
//   platform::log::ScopedLogHandler scope(log);

#include "platform/log/Debug.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_support {

struct LogEntry {
    platform::log::LogType type;
    std::string context;
    std::string message;
};

class LogRecorder final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType type, std::string_view context, std::string_view message) override {
        entries.push_back({type, std::string(context), std::string(message)});
    }
    void LogException(const std::exception& exception, std::string_view context) override {
        entries.push_back({platform::log::LogType::Exception, std::string(context), exception.what()});
    }

    // {message, context} of every Exception line, in order.
    std::vector<std::pair<std::string, std::string>> Exceptions() const {
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& entry : entries) {
            if (entry.type == platform::log::LogType::Exception) found.emplace_back(entry.message, entry.context);
        }
        return found;
    }

    std::vector<LogEntry> entries;
};

}  // namespace test_support
