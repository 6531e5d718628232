/*
 * Runs posted jobs on one thread and sends each outcome back through the dispatcher. Post and Work
 * share _jobs and _stopping under _mutex, while _pending and the value of _alive belong to the
 * main thread and need no lock.
 */
#include "platform/storage/BackgroundWorker.h"

#include "platform/dispatch/MainThreadDispatcher.h"

#include <utility>

namespace platform::storage {

// _thread is declared last, so the members Work uses exist before the thread starts.
BackgroundWorker::BackgroundWorker(platform::dispatch::MainThreadDispatcher& dispatcher)
    : _dispatcher(dispatcher), _thread([this, alive = std::weak_ptr<bool>(_alive)] { Work(alive); }) {}

BackgroundWorker::~BackgroundWorker() {
    // Read by the queued hand-overs on the main thread, which is this one.
    *_alive = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        // Clearing and stopping under one lock means the worker cannot pick up another job.
        _jobs.clear();
    }
    _wake.notify_one();
    _thread.join();
}

void BackgroundWorker::Post(Job job, Done done) {
    ++_pending;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.push_back({std::move(job), std::move(done)});
    }
    _wake.notify_one();
}

void BackgroundWorker::Work(const std::weak_ptr<bool>& alive) {
    for (;;) {
        Entry entry;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            // Moved out so that the job runs without the lock and Post is not held up.
            entry = std::move(_jobs.front());
            _jobs.pop_front();
        }
        std::exception_ptr failure;
        try {
            if (entry.job) entry.job();
        } catch (...) {
            failure = std::current_exception();
        }
        // The job's own captures go here, on the worker, before the hand-over.
        entry.job = nullptr;
        _dispatcher.Enqueue([this, alive, failure, done = std::move(entry.done)] {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            // Counted down before done runs, so Pending no longer includes this job there.
            --_pending;
            if (done) done(failure);
        });
    }
}

}  // namespace platform::storage
