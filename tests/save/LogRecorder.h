/*
 * Passes a log handler to a scope object held as a member and gathers each message that handler
 * receives into a vector of type and text.
 */
#pragma once
// Records what reaches the host logger while it lives.

#include "platform/log/Debug.h"

#include <memory>
#include <string>
#include <vector>

namespace save_test {

class LogRecorder {
public:
    struct Line {
        platform::log::LogType Type;
        std::string Message;
    };

    LogRecorder() : _handler(std::make_shared<Handler>()), _scope(_handler) {}

    const std::vector<Line>& Lines() const { return _handler->Lines; }

private:
    struct Handler : platform::log::ILogHandler {
        void LogFormat(platform::log::LogType type, std::string_view, std::string_view message) override {
            Lines.push_back({type, std::string(message)});
        }
        void LogException(const std::exception& exception, std::string_view) override {
            Lines.push_back({platform::log::LogType::Exception, exception.what()});
        }
        std::vector<Line> Lines;
    };

    // Must stay above _scope: members are built in declaration order, so the handler exists when
    // _scope takes it and is released after it.
    std::shared_ptr<Handler> _handler;
    platform::log::ScopedLogHandler _scope;
};

}  // namespace save_test
