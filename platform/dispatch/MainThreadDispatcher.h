#pragma once
// A queue of actions for the main thread. Any thread may enqueue; the host
// drains it once per frame, before input, so results of worker threads
// (HTTP transfers, file reads) reach game objects only on the main thread.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform::dispatch {

class MainThreadDispatcher {
public:
    using Action = std::function<void()>;

    // Thread-safe.
    void Enqueue(Action action);

    // Main thread only. Runs the actions queued before the call, in order;
    // actions they enqueue run at the next drain. An action that throws is
    // logged and the rest still run. Returns how many ran.
    std::size_t Drain() {
        if (!_queued.load(std::memory_order_acquire)) return 0;
        return DrainQueued();
    }
    // Main thread only: whether a drain may run something.
    bool MayHaveQueued() const { return _queued.load(std::memory_order_acquire); }

    // Thread-safe.
    std::size_t Pending() const;

private:
    std::size_t DrainQueued();

    mutable std::mutex _mutex;
    // Set with the queue under the lock; lets a drain of nothing skip the
    // lock (an action queued meanwhile runs at the next drain, as it would).
    std::atomic<bool> _queued{false};
    std::vector<Action> _queue;
    std::vector<Action> _running;  // kept to reuse its capacity between drains
};

}  // namespace platform::dispatch
