/*
 * Keeps two vectors: Enqueue appends to one under the lock, and a drain swaps it out and runs the
 * batch unlocked, so an action may enqueue more without deadlocking.
 */
#include "platform/dispatch/MainThreadDispatcher.h"

#include "platform/log/Debug.h"

namespace platform::dispatch {

void MainThreadDispatcher::Enqueue(Action action) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(action));
    _queued.store(true, std::memory_order_release);
}

std::size_t MainThreadDispatcher::DrainQueued() {
    {
        std::lock_guard lock(_mutex);
        // Cleared under the same lock as the swap, so a concurrent Enqueue either joins this batch
        // or sets the flag again.
        _queued.store(false, std::memory_order_relaxed);
        if (_queue.empty()) return 0;
        _running.swap(_queue);
    }
    std::size_t count = 0;
    for (auto& action : _running) {
        try {
            action();
        } catch (...) {
            platform::log::Debug::LogException(std::current_exception(), "MainThreadDispatcher");
        }
        ++count;
    }
    _running.clear();
    return count;
}

std::size_t MainThreadDispatcher::Pending() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

}  // namespace platform::dispatch
