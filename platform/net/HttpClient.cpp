/*
 * Runs HTTP transfers on a worker thread around one curl multi handle. Send puts a job in a queue
 * under the mutex and wakes the worker, which starts it, drives it and posts its response to the
 * main-thread dispatcher. Aborts travel as atomic flags that the worker looks at on its next
 * round. The destructor clears the alive flag, stops and joins the worker, and only then frees the
 * curl handles.
 */
#include "platform/net/HttpClient.h"

#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/net/detail/CurlTransfer.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::net {

namespace detail {

// Shared by a job and the caller's HttpTransfer. The weak pointer lets a handle wake the worker
// without keeping it alive after the client has gone.
struct TransferState {
    std::atomic<bool> aborted{false};
    std::weak_ptr<HttpWorker> worker;
};

struct Job {
    HttpRequest request;
    HttpClient::Callback callback;
    std::shared_ptr<TransferState> state;
    // Null until the worker starts the job; a job aborted while waiting never gets one.
    std::unique_ptr<CurlTransfer> transfer;
};

// The worker thread and what it shares with the main thread. `multi` and
// `incoming` are guarded by `mutex`; `jobs` belongs to the worker thread while
// it runs and to the destructor after it has been joined.
struct HttpWorker {
    std::mutex mutex;
    CURLM* multi = nullptr;
    std::deque<std::shared_ptr<Job>> incoming;
    bool stopping = false;
    // Set by an abort, so a worker that runs one at a time looks through its
    // line for aborted ones only then.
    std::atomic<bool> aborts{false};
    std::map<CURL*, std::shared_ptr<Job>> jobs;
    std::thread thread;

    // Holding the mutex keeps the destructor from cleaning up `multi` between the test and the
    // wakeup.
    void Wake() {
        std::lock_guard lock(mutex);
        if (multi) curl_multi_wakeup(multi);
    }
};

}  // namespace detail

namespace {

using detail::HttpWorker;
using detail::Job;

// Completions check this flag on the main thread: once the client is gone,
// their callbacks are dropped unrun.
using AliveFlag = std::shared_ptr<bool>;

// Moves the callback out of the job, so a job can be completed only once; callers drop it
// afterwards.
void Complete(platform::dispatch::MainThreadDispatcher& dispatcher, const AliveFlag& alive, Job& job,
              HttpResponse response) {
    dispatcher.Enqueue([alive, callback = std::move(job.callback), response = std::move(response)] {
        if (*alive && callback) callback(response);
    });
}

// Each round takes new jobs, starts them, drops aborted ones, drives curl, collects finished
// transfers and then sleeps until there is work.
void RunWorker(HttpWorker& worker, platform::dispatch::MainThreadDispatcher& dispatcher, AliveFlag alive,
               std::filesystem::path trusted, bool oneAtATime) {
    for (;;) {
        std::deque<std::shared_ptr<Job>> incoming;
        {
            std::lock_guard lock(worker.mutex);
            if (worker.stopping) break;
            if (!oneAtATime) {
                // Taking the whole queue at once keeps the lock short; the transfers are built
                // outside it.
                incoming.swap(worker.incoming);
            } else {
                // Aborted ones in the line end now; the first live one starts
                // once the running transfer has ended.
                if (worker.aborts.exchange(false)) {
                    std::erase_if(worker.incoming, [&](std::shared_ptr<Job>& job) {
                        if (!job->state->aborted) return false;
                        incoming.push_back(std::move(job));
                        return true;
                    });
                }
                // With A running and B and C waiting, nothing is taken until A has left `jobs`;
                // then B alone is.
                if (worker.jobs.empty() && !worker.incoming.empty()) {
                    incoming.push_back(std::move(worker.incoming.front()));
                    worker.incoming.pop_front();
                }
            }
        }
        for (auto& job : incoming) {
            if (job->state->aborted) {
                Complete(dispatcher, alive, *job, detail::CurlTransfer::Aborted());
                continue;
            }
            // A transfer that cannot be set up still gets its callback, and the exception does not
            // end the worker thread.
            try {
                job->transfer = std::make_unique<detail::CurlTransfer>(job->request, trusted);
            } catch (const std::exception& error) {
                Complete(dispatcher, alive, *job, HttpResponse(HttpOutcome::ConnectionFailure, 0, {}, {}, error.what()));
                continue;
            }
            curl_multi_add_handle(worker.multi, job->transfer->Handle());
            // Keyed by the easy handle, since that is what curl's completion messages carry.
            worker.jobs.emplace(job->transfer->Handle(), job);
        }
        for (auto it = worker.jobs.begin(); it != worker.jobs.end();) {
            if (it->second->state->aborted) {
                curl_multi_remove_handle(worker.multi, it->first);
                Complete(dispatcher, alive, *it->second, detail::CurlTransfer::Aborted());
                it = worker.jobs.erase(it);
            } else {
                ++it;
            }
        }
        int running = 0;
        curl_multi_perform(worker.multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(worker.multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = worker.jobs.find(message->easy_handle);
            if (it == worker.jobs.end()) continue;
            // Copied out first: removing the handle invalidates the message that curl returned.
            CURLcode result = message->data.result;
            curl_multi_remove_handle(worker.multi, it->first);
            Complete(dispatcher, alive, *it->second, it->second->transfer->Finish(result));
            worker.jobs.erase(it);
        }
        // The wakeup from a Send made during the last transfer may already be used up, so a
        // waiting job skips the poll instead of sitting for up to a second.
        bool nextInLine = false;
        if (oneAtATime && worker.jobs.empty()) {
            std::lock_guard lock(worker.mutex);
            nextInLine = !worker.incoming.empty();
        }
        // A wakeup sent before the poll begins makes it return at once, so a job queued just now
        // is not left waiting.
        if (!nextInLine) curl_multi_poll(worker.multi, nullptr, 0, 1000, nullptr);
    }
    // Jobs still running are only detached here, without completing them; the destructor releases
    // them after the join.
    for (auto& [handle, job] : worker.jobs) curl_multi_remove_handle(worker.multi, handle);
}

}  // namespace

void HttpTransfer::Abort() {
    if (!_state) return;
    // The job's own flag is set before the worker-wide one, so a worker that sees `aborts` also
    // finds the job marked.
    _state->aborted = true;
    if (auto worker = _state->worker.lock()) {
        worker->aborts = true;
        worker->Wake();
    }
}

HttpClient::HttpClient(platform::dispatch::MainThreadDispatcher& dispatcher) : HttpClient(dispatcher, Options{}) {}

HttpClient::HttpClient(platform::dispatch::MainThreadDispatcher& dispatcher, Options options)
    : _dispatcher(dispatcher),
      _options(std::move(options)),
      _worker(std::make_shared<detail::HttpWorker>()),
      _alive(std::make_shared<bool>(true)) {
    detail::EnsureCurl();
    // Created before the thread starts, because the worker uses `multi` without testing it.
    _worker->multi = curl_multi_init();
    if (!_worker->multi) throw std::runtime_error("Cannot create the HTTP transfer pool");
    _worker->thread =
        std::thread(RunWorker, std::ref(*_worker), std::ref(_dispatcher), _alive, _options.TrustedCertificates,
                    _options.OneAtATime);
}

HttpClient::~HttpClient() {
    *_alive = false;
    {
        std::lock_guard lock(_worker->mutex);
        _worker->stopping = true;
        curl_multi_wakeup(_worker->multi);
    }
    _worker->thread.join();
    // The transfers left are released here, on the owner's thread.
    for (auto& [handle, job] : _worker->jobs) job->transfer.reset();
    _worker->jobs.clear();
    _worker->incoming.clear();
    // An HttpTransfer may be calling Wake on another thread; under the lock it sees either a live
    // handle or null.
    std::lock_guard lock(_worker->mutex);
    curl_multi_cleanup(_worker->multi);
    _worker->multi = nullptr;
}

HttpTransfer HttpClient::Send(HttpRequest request, Callback callback) {
    auto state = std::make_shared<detail::TransferState>();
    state->worker = _worker;
    auto job = std::make_shared<Job>(Job{std::move(request), std::move(callback), state, nullptr});
    {
        std::lock_guard lock(_worker->mutex);
        _worker->incoming.push_back(std::move(job));
        curl_multi_wakeup(_worker->multi);
    }
    return HttpTransfer(std::move(state));
}

// Uses its own easy handle on the calling thread and bypasses the worker, so OneAtATime does not
// order it against queued transfers.
HttpResponse HttpClient::SendSync(const HttpRequest& request) const {
    detail::CurlTransfer transfer(request, _options.TrustedCertificates);
    return transfer.Finish(curl_easy_perform(transfer.Handle()));
}

}  // namespace platform::net
