#pragma once
// The host logger: every message of the game and the platform ends here. A
// handler can be swapped in (the game's buffered log handler, or a test's
// recorder); the default writes one line per message to stderr.

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::log {

// The host's severities, with the host's values.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view ToString(LogType type);

// Receives every message. `context` names the object the message is about
// (a scene object's name, a routine's owner), empty when there is none.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType type, std::string_view context, std::string_view message) = 0;
    virtual void LogException(const std::exception& exception, std::string_view context) = 0;
};

// Writes "[Type] message" (and " (context)") lines to stderr. A message that
// already begins with a severity tag, "[" + a host severity or one of
// `levelTags` + "] " (the game's log levels), is written without a second one.
class StderrLogHandler final : public ILogHandler {
public:
    StderrLogHandler() = default;
    explicit StderrLogHandler(std::vector<std::string> levelTags) : _levelTags(std::move(levelTags)) {}

    void LogFormat(LogType type, std::string_view context, std::string_view message) override;
    void LogException(const std::exception& exception, std::string_view context) override;

    // The line written for a message, with its line break.
    std::string Line(LogType type, std::string_view context, std::string_view message) const;

private:
    bool HasOwnTag(std::string_view message) const;

    std::vector<std::string> _levelTags;
};

// Static entry points. Calls are serialised, so worker threads may log too.
class Debug {
public:
    static void Log(std::string_view message, std::string_view context = {});
    static void LogWarning(std::string_view message, std::string_view context = {});
    static void LogError(std::string_view message, std::string_view context = {});
    static void LogAssertion(std::string_view message, std::string_view context = {});
    static void LogFormat(LogType type, std::string_view message, std::string_view context = {});
    static void LogException(const std::exception& exception, std::string_view context = {});
    // Logs the exception held by `error` (a non-std exception logs as unknown).
    static void LogException(const std::exception_ptr& error, std::string_view context = {});

    // Replaces the handler; nullptr restores the stderr handler. Returns the previous one.
    static std::shared_ptr<ILogHandler> SetHandler(std::shared_ptr<ILogHandler> handler);
    static std::shared_ptr<ILogHandler> Handler();
};

// Swaps a handler in for a scope (tests), restoring the previous one after.
class ScopedLogHandler {
public:
    explicit ScopedLogHandler(std::shared_ptr<ILogHandler> handler)
        : _previous(Debug::SetHandler(std::move(handler))) {}
    ~ScopedLogHandler() { Debug::SetHandler(std::move(_previous)); }
    ScopedLogHandler(const ScopedLogHandler&) = delete;
    ScopedLogHandler& operator=(const ScopedLogHandler&) = delete;

private:
    std::shared_ptr<ILogHandler> _previous;
};

}  // namespace platform::log
