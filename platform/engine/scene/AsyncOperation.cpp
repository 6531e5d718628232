/*
 * Keeps completion callbacks until Finish runs them in the order they were added.
 */
#include "platform/engine/scene/AsyncOperation.h"

#include "platform/log/Debug.h"

namespace platform::engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (_isDone) {
        callback(*this);
        return;
    }
    _completed.push_back(std::move(callback));
}

void AsyncOperation::Finish(bool failed, std::string error) {
    _failed = failed;
    _error = std::move(error);
    // Done is set and the list swapped out first, so a callback that calls OnCompleted runs at
    // once instead of growing the list being walked.
    _isDone = true;
    std::vector<std::function<void(AsyncOperation&)>> callbacks;
    callbacks.swap(_completed);
    for (auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (const std::exception& exception) {
            platform::log::Debug::LogException(exception, "AsyncOperation");
        }
    }
}

}  // namespace platform::engine
