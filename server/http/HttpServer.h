#pragma once
// The HTTP/1.1 and WebSocket transport on one address and port, over Asio on
// its own threads. Each connection reads requests in turn (keep-alive) and
// hands each one, whole, to the handler on a transport thread; the handler's
// reply is written back. A WebSocket upgrade of "/rtt" is accepted when the
// authoriser names the signed-in player; the connection is then registered
// with the hub until it closes.
//
// Bounds: request headers up to 16 KiB, read within the header time-out
// (also the idle time between requests); bodies up to BodyLimit(path), each
// body and reply within 60 s; WebSocket messages up to 64 KiB and at most
// 1000 queued events per connection (a reader that falls further behind is
// closed once the event being written has gone). At most maxConnections
// connections are open: at the cap, the one waiting longest for a header is
// closed to make room, and when none waits the newcomer is answered 503. A
// failed accept (out of files) is tried again after a growing pause.
//
// Paths and query fields must be well-formed UTF-8 (400 otherwise).

#include "server/http/HttpMessage.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class RttHub;

class HttpServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        std::uint16_t port = 0;  // 0: a free port
        int threads = 2;
        // 0: the open-file limit less a reserve of 64 files (at least 8, at most 10000).
        std::size_t maxConnections = 0;
        std::chrono::milliseconds headerTimeout{10000};
    };
    using Handler = std::function<HttpResponse(HttpRequest&)>;
    using BodyLimit = std::function<std::size_t(std::string_view path)>;
    using RttAuthorizer = std::function<std::optional<std::string>(const HttpRequest&)>;

    HttpServer(Options options, Handler handler, BodyLimit bodyLimit, RttAuthorizer authorizer, RttHub& hub);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and starts the threads; throws when the address cannot be bound.
    void Start();
    // Closes the listener and every connection and joins the threads.
    void Stop();
    std::uint16_t Port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace server
