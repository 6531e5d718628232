#pragma once
// File work off the main thread: jobs run one at a time, in the order
// posted, on one worker thread of their own (so a write and a later read of
// the same file see each other). Each job's end (null, or the exception it
// threw) is handed to the main thread through the dispatcher, and its Done
// runs there, when the main thread drains it, never on the worker.
//
// Protocol: create, Post and destroy on the main thread. Destruction waits
// for the job that is running, drops the jobs not started, and no Done runs
// afterwards, not even one already queued in the dispatcher. A job touches
// only what it owns (paths, bytes it was given or fills for its Done);
// never a game object.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::dispatch {
class MainThreadDispatcher;
}

namespace platform::storage {

class BackgroundWorker {
public:
    using Job = std::function<void()>;
    using Done = std::function<void(std::exception_ptr failure)>;

    explicit BackgroundWorker(platform::dispatch::MainThreadDispatcher& dispatcher);
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void Post(Job job, Done done);
    // Jobs posted whose Done has not run yet (main thread).
    std::size_t Pending() const { return _pending; }

private:
    struct Entry {
        Job job;
        Done done;
    };
    void Work(const std::weak_ptr<bool>& alive);

    platform::dispatch::MainThreadDispatcher& _dispatcher;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::size_t _pending = 0;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Entry> _jobs;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace platform::storage
