/*
 * Logs a fatal message first, then passes it to one program-wide listener list.
 */
#include "app/scenes/BrokenInstall.h"

#include "core/logging/LogSystem.h"

namespace app {

void BrokenInstall::Report(const std::string& message) {
    core::LogSystem::Fatal(message);
    reported().Invoke(message);
}

platform::engine::CallbackList<const std::string&>& BrokenInstall::reported() {
    // Created on first use, whichever caller comes first.
    static platform::engine::CallbackList<const std::string&> listeners("BrokenInstall");
    return listeners;
}

}  // namespace app
