#pragma once
// The log feed: every message of Debug with its condition text, its stack
// trace (the context it names; the host keeps no call stacks) and its kind.
// A listener hears only the messages logged on the thread that added it
// (the main thread, for game code), after the handler wrote them; one added
// or removed while a message is delivered takes effect with the next one.

#include "platform/log/Debug.h"

#include <functional>
#include <string_view>

namespace platform::log {

using LogMessageCallback = std::function<void(std::string_view condition, std::string_view stackTrace, LogType type)>;

class LogFeed {
public:
    // Returns the listener's id (never 0) for RemoveLogMessageReceived.
    static int AddLogMessageReceived(LogMessageCallback listener);
    // An unknown id is no error.
    static void RemoveLogMessageReceived(int id);
};

}  // namespace platform::log
