#pragma once
// The HTTP client. Transfers run on one worker thread of the client (many at
// once); each finished transfer is handed to its callback through the
// main-thread dispatcher, so the callback runs only when the main thread
// drains it, never on the worker.
//
// Protocol: create, Send or SendSync from the main thread, destroy on the main
// thread. Send returns at once; the callback runs exactly once, with the
// response, or with a ConnectionFailure "Request aborted" after Abort(). An
// Abort() after the transfer has finished changes nothing. Destroying the
// client stops its transfers and no callback of it runs afterwards, also not
// for completions already waiting in the dispatcher.
// Certificates are always validated against the trust store (the system's,
// or the one given in Options) with the host name; a request's certificate
// check can only add a condition. Redirects are followed (at most 10, http and
// https only); gzip, deflate, br and zstd bodies are decoded.

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace platform::dispatch {
class MainThreadDispatcher;
}

namespace platform::net {

namespace detail {
struct TransferState;
struct HttpWorker;
}  // namespace detail

// A handle to one transfer started by HttpClient::Send; it does not keep the
// client or the transfer alive.
class HttpTransfer {
public:
    HttpTransfer() = default;
    explicit HttpTransfer(std::shared_ptr<detail::TransferState> state) : _state(std::move(state)) {}
    // Stops the transfer when it is still running. Thread-safe.
    void Abort();
    bool IsValid() const { return _state != nullptr; }

private:
    std::shared_ptr<detail::TransferState> _state;
};

class HttpClient {
public:
    struct Options {
        // A PEM bundle of trusted certificate authorities used instead of the
        // system's (a private content server); empty: the system's.
        std::filesystem::path TrustedCertificates;
        // Transfers run one after another, in the order sent: for a peer that
        // must see the requests in that order (an event log). An aborted one
        // waiting its turn ends at once.
        bool OneAtATime = false;
    };
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(platform::dispatch::MainThreadDispatcher& dispatcher);
    HttpClient(platform::dispatch::MainThreadDispatcher& dispatcher, Options options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpTransfer Send(HttpRequest request, Callback callback);
    // Blocks the calling thread for the whole transfer (tools and tests).
    HttpResponse SendSync(const HttpRequest& request) const;

private:
    platform::dispatch::MainThreadDispatcher& _dispatcher;
    Options _options;
    std::shared_ptr<detail::HttpWorker> _worker;
    std::shared_ptr<bool> _alive;  // read and cleared on the main thread only
};

}  // namespace platform::net
