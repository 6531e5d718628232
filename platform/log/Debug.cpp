/*
 * Sends each message to the current handler first and then to the feed listeners that were added
 * on the logging thread. The handler slot and the listener list live in function-local statics, so
 * code that logs during static initialisation finds them ready. Each has its own mutex, held only
 * to copy or change the shared state; handlers and listeners run with both released.
 */
#include "platform/log/Debug.h"
#include "platform/log/LogFeed.h"

#include <cstdio>
#include <atomic>
#include <mutex>
#include <thread>

namespace platform::log {
namespace {

std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

// Holds a handler at all times: it starts with the stderr one, and SetHandler puts a new stderr
// handler in place of null.
std::shared_ptr<ILogHandler>& CurrentHandler() {
    static std::shared_ptr<ILogHandler> handler = std::make_shared<StderrLogHandler>();
    return handler;
}

// The callback is shared so that a copy taken for delivery outlives the listener's removal.
struct FeedListener {
    int id = 0;
    std::thread::id thread;
    std::shared_ptr<const LogMessageCallback> callback;
};

std::mutex& FeedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<FeedListener>& FeedListeners() {
    static std::vector<FeedListener> listeners;
    return listeners;
}

std::atomic<bool>& FeedInUse() {
    static std::atomic<bool> inUse{false};
    return inUse;
}

void DeliverToFeed(std::string_view condition, std::string_view stackTrace, LogType type) {
    // Without listeners a message costs one atomic load and no lock.
    if (!FeedInUse().load(std::memory_order_acquire)) return;
    // Callbacks are copied under the lock and called after it, so a listener may add or remove
    // listeners without deadlocking or disturbing the loop.
    std::vector<std::shared_ptr<const LogMessageCallback>> targets;
    {
        std::lock_guard lock(FeedMutex());
        const std::thread::id self = std::this_thread::get_id();
        for (const FeedListener& listener : FeedListeners()) {
            if (listener.thread == self) targets.push_back(listener.callback);
        }
    }
    for (const auto& callback : targets) (*callback)(condition, stackTrace, type);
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
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "Unknown";
}

bool StderrLogHandler::HasOwnTag(std::string_view message) const {
    if (!message.starts_with('[')) return false;
    const std::size_t end = message.find("] ");
    if (end == std::string_view::npos) return false;
    // For "[Error] disk full" `end` is 6, so the tag is the 5 characters "Error". The match is
    // exact, case included.
    const std::string_view tag = message.substr(1, end - 1);
    for (LogType type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}) {
        if (tag == ToString(type)) return true;
    }
    for (const std::string& level : _levelTags) {
        if (tag == level) return true;
    }
    return false;
}

// A Warning "stuck" with context "Door" becomes "[Warning] stuck (Door)" and a line break.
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
    // One write for the whole line keeps lines from different threads from mixing.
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
    // The context fills the feed's stack trace slot. A handler that throws keeps the message from
    // the feed.
    DeliverToFeed(message, context, type);
}

void Debug::LogException(const std::exception& exception, std::string_view context) {
    std::shared_ptr<ILogHandler> handler = Handler();
    handler->LogException(exception, context);
    DeliverToFeed(exception.what(), context, LogType::Exception);
}

int LogFeed::AddLogMessageReceived(LogMessageCallback listener) {
    static int serial = 0;
    std::lock_guard lock(FeedMutex());
    // Incremented under the lock before use, so the first id is 1.
    const int id = ++serial;
    FeedListeners().push_back(
        FeedListener{id, std::this_thread::get_id(), std::make_shared<const LogMessageCallback>(std::move(listener))});
    FeedInUse().store(true, std::memory_order_release);
    return id;
}

void LogFeed::RemoveLogMessageReceived(int id) {
    std::lock_guard lock(FeedMutex());
    auto& listeners = FeedListeners();
    std::erase_if(listeners, [id](const FeedListener& listener) { return listener.id == id; });
    // Set while the lock is still held; otherwise a listener added in between could be hidden by
    // an outdated false.
    FeedInUse().store(!listeners.empty(), std::memory_order_release);
}

void Debug::LogException(const std::exception_ptr& error, std::string_view context) {
    if (!error) return;
    try {
        // Rethrowing is the way to get at the exception behind the pointer.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        LogException(exception, context);
    } catch (...) {
        LogFormat(LogType::Exception, "unknown exception", context);
    }
}

std::shared_ptr<ILogHandler> Debug::SetHandler(std::shared_ptr<ILogHandler> handler) {
    std::lock_guard lock(HandlerMutex());
    // This reference also keeps the old handler's destructor from running under the mutex.
    auto previous = CurrentHandler();
    CurrentHandler() = handler ? std::move(handler) : std::make_shared<StderrLogHandler>();
    return previous;
}

std::shared_ptr<ILogHandler> Debug::Handler() {
    std::lock_guard lock(HandlerMutex());
    return CurrentHandler();
}

}  // namespace platform::log
