#pragma once
// The host logger's lines for one test: installed on construction, the
// previous handler back on destruction.

#include "platform/log/Debug.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app_test {

class RecordedLog {
public:
    RecordedLog() : _scope(_lines) {}

    // "Type: message" per line, e.g. "Log: [Info] Version: 1.0".
    const std::vector<std::string>& Lines() const { return _lines->lines; }
    void Clear() { _lines->lines.clear(); }

private:
    struct Recorder final : platform::log::ILogHandler {
        void LogFormat(platform::log::LogType type, std::string_view, std::string_view message) override {
            lines.push_back(std::string(platform::log::ToString(type)) + ": " + std::string(message));
        }
        void LogException(const std::exception& exception, std::string_view) override {
            lines.push_back(std::string("Exception: ") + exception.what());
        }
        std::vector<std::string> lines;
    };
    std::shared_ptr<Recorder> _lines = std::make_shared<Recorder>();
    platform::log::ScopedLogHandler _scope;
};

}  // namespace app_test
