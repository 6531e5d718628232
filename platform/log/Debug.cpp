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

void StderrLogHandler::LogFormat(LogType type, std::string_view context, std::string_view message) {
    if (context.empty()) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(type).size()), ToString(type).data(),
                     static_cast<int>(message.size()), message.data());
    } else {
        std::fprintf(stderr, "[%.*s] %.*s (%.*s)\n", static_cast<int>(ToString(type).size()),
                     ToString(type).data(), static_cast<int>(message.size()), message.data(),
                     static_cast<int>(context.size()), context.data());
    }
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
