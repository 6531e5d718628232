#include "platform/log/Debug.h"

#include <cstdio>
#include <mutex>

namespace platform::log {
namespace {

std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<ILogHandler>& CurrentHandler() {
    static std::shared_ptr<ILogHandler> handler = std::make_shared<StderrLogHandler>();
    return handler;
}

}  // namespace

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Unknown";
}

bool StderrLogHandler::HasOwnTag(std::string_view message) const {
    if (!message.starts_with('[')) return false;
    const std::size_t end = message.find("] ");
    if (end == std::string_view::npos) return false;
    const std::string_view tag = message.substr(1, end - 1);
    for (LogType type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}) {
        if (tag == ToString(type)) return true;
    }
    for (const std::string& level : _levelTags) {
        if (tag == level) return true;
    }
    return false;
}

std::string StderrLogHandler::Line(LogType type, std::string_view context, std::string_view message) const {
    std::string line;
    if (!HasOwnTag(message)) {
        line.append("[").append(ToString(type)).append("] ");
    }
    line.append(message);
    if (!context.empty()) line.append(" (").append(context).append(")");
    line.push_back('\n');
    return line;
}

void StderrLogHandler::LogFormat(LogType type, std::string_view context, std::string_view message) {
    const std::string line = Line(type, context, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void StderrLogHandler::LogException(const std::exception& exception, std::string_view context) {
    LogFormat(LogType::Exception, context, exception.what());
}

void Debug::Log(std::string_view message, std::string_view context) { LogFormat(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, std::string_view context) {
    LogFormat(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, std::string_view context) {
    LogFormat(LogType::Error, message, context);
}
void Debug::LogAssertion(std::string_view message, std::string_view context) {
    LogFormat(LogType::Assert, message, context);
}

void Debug::LogFormat(LogType type, std::string_view message, std::string_view context) {
    // Take a reference under the lock, call outside it: a handler may log again.
    std::shared_ptr<ILogHandler> handler = Handler();
    handler->LogFormat(type, context, message);
}

void Debug::LogException(const std::exception& exception, std::string_view context) {
    std::shared_ptr<ILogHandler> handler = Handler();
    handler->LogException(exception, context);
}

void Debug::LogException(const std::exception_ptr& error, std::string_view context) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        LogException(exception, context);
    } catch (...) {
        LogFormat(LogType::Exception, "unknown exception", context);
    }
}

std::shared_ptr<ILogHandler> Debug::SetHandler(std::shared_ptr<ILogHandler> handler) {
    std::lock_guard lock(HandlerMutex());
    auto previous = CurrentHandler();
    CurrentHandler() = handler ? std::move(handler) : std::make_shared<StderrLogHandler>();
    return previous;
}

std::shared_ptr<ILogHandler> Debug::Handler() {
    std::lock_guard lock(HandlerMutex());
    return CurrentHandler();
}

}  // namespace platform::log
