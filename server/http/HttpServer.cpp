#include "server/http/HttpServer.h"

#include "server/http/FormData.h"
#include "server/util/ServerLog.h"
#include "server/ws/RttHub.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <deque>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

namespace {

constexpr std::size_t kHeaderLimit = 16 * 1024;
constexpr std::size_t kMaxQueuedEvents = 1000;
// A request's body and a reply each have this long once the header is read.
constexpr auto kTransferTimeout = std::chrono::seconds(60);
// A real-time connection being closed has this long to take its last event and the close.
constexpr auto kCloseTimeout = std::chrono::seconds(5);
constexpr auto kFirstAcceptRetry = std::chrono::milliseconds(1);
constexpr auto kLongestAcceptRetry = std::chrono::milliseconds(1000);
// Files the process keeps for itself beside its connections: the database
// and its journal, the content being served, the listener, the event loop.
constexpr std::size_t kReservedFiles = 64;
constexpr std::size_t kMostConnections = 10000;

std::size_t DefaultConnectionCap() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kMostConnections;
    const auto files = static_cast<std::size_t>(limit.rlim_cur);
    return std::clamp<std::size_t>(files > kReservedFiles ? files - kReservedFiles : 0, 8, kMostConnections);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Fills the plain request from Beast's; false when the target is malformed.
bool ToPlain(const http::request<http::string_body>& source, const std::string& remote, HttpRequest& out) {
    out.method = std::string(source.method_string());
    const std::string_view target(source.target().data(), source.target().size());
    const auto question = target.find('?');
    try {
        out.path = PercentDecode(target.substr(0, question), false);
        if (question != std::string_view::npos) out.query = ParseForm(target.substr(question + 1));
    } catch (const FormError&) {
        return false;
    }
    if (out.path.empty() || out.path.front() != '/') return false;
    for (const auto& field : source) {
        out.headers[Lower(std::string_view(field.name_string().data(), field.name_string().size()))] =
            std::string(field.value());
    }
    out.body = source.body();
    out.remote = remote;
    return true;
}

// The open connections, for the cap: each holds a slot while it lives. A
// connection that waits for a request's header may be closed to make room.
class ConnectionTable {
public:
    using Clock = std::chrono::steady_clock;

    class Waiter {
    public:
        virtual ~Waiter() = default;
        // Called on any thread: closes the connection on its own strand.
        virtual void Evict() = 0;
    };

    class Slot {
    public:
        Slot(ConnectionTable& table, std::uint64_t id) : _table(table), _id(id) {}
        ~Slot() { _table.Release(_id); }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        // Waiting for a request's header (since now), or not.
        void SetWaiting(bool waiting) { _table.SetWaiting(_id, waiting); }

    private:
        ConnectionTable& _table;
        std::uint64_t _id;
    };

    // A new connection waits for its first header from the moment it is accepted.
    std::shared_ptr<Slot> Open(std::weak_ptr<Waiter> waiter) {
        std::lock_guard<std::mutex> lock(_mutex);
        const std::uint64_t id = ++_lastId;
        _open.emplace(id, Entry{std::move(waiter), Clock::now()});
        return std::make_shared<Slot>(*this, id);
    }

    std::size_t Count() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _open.size();
    }

    // Closes the connection that has waited longest for a header; false when none waits.
    bool EvictOldestWaiting() {
        std::shared_ptr<Waiter> chosen;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            auto oldest = _open.end();
            for (auto it = _open.begin(); it != _open.end(); ++it) {
                if (!it->second.waitingSince) continue;
                if (oldest == _open.end() || *it->second.waitingSince < *oldest->second.waitingSince) oldest = it;
            }
            if (oldest == _open.end()) return false;
            oldest->second.waitingSince.reset();
            chosen = oldest->second.waiter.lock();
        }
        if (chosen) chosen->Evict();
        return true;
    }

private:
    struct Entry {
        std::weak_ptr<Waiter> waiter;
        std::optional<Clock::time_point> waitingSince;
    };

    void Release(std::uint64_t id) {
        std::lock_guard<std::mutex> lock(_mutex);
        _open.erase(id);
    }
    void SetWaiting(std::uint64_t id, bool waiting) {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _open.find(id);
        if (it == _open.end()) return;
        if (!waiting) it->second.waitingSince.reset();
        else if (!it->second.waitingSince) it->second.waitingSince = Clock::now();
    }

    mutable std::mutex _mutex;
    std::uint64_t _lastId = 0;
    std::unordered_map<std::uint64_t, Entry> _open;
};

class WsSession : public RttConnection, public std::enable_shared_from_this<WsSession> {
public:
    WsSession(tcp::socket&& socket, RttHub& hub, std::string profileId, std::shared_ptr<ConnectionTable::Slot> slot)
        : _ws(std::move(socket)), _closeTimer(_ws.get_executor()), _hub(hub), _profileId(std::move(profileId)),
          _slot(std::move(slot)) {}

    void Run(http::request<http::string_body> request) {
        _ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        _ws.read_message_max(64 * 1024);
        _ws.async_accept(request, [self = shared_from_this()](beast::error_code error) { self->OnAccept(error); });
    }

    void Send(std::string text) override {
        net::post(_ws.get_executor(), [self = shared_from_this(), text = std::move(text)]() mutable {
            if (self->_stopped) return;
            if (self->_queue.size() >= kMaxQueuedEvents) {
                self->DoClose();
                return;
            }
            self->_queue.push_back(std::move(text));
            if (self->_queue.size() == 1) self->DoWrite();
        });
    }

    void Close() override {
        net::post(_ws.get_executor(), [self = shared_from_this()] { self->DoClose(); });
    }

private:
    void OnAccept(beast::error_code error) {
        if (error) return;
        _hub.Register(_profileId, shared_from_this());
        Send(R"({"service":"rtt","operation":"CONNECT","data":{"profileId":")" + _profileId + R"("}})");
        DoRead();
    }

    void DoRead() {
        _ws.async_read(_buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) {
                self->Stop();
                return;
            }
            // Clients send nothing the server acts on; pings are the protocol's own.
            self->_buffer.consume(self->_buffer.size());
            self->DoRead();
        });
    }

    // The front of the queue is the event being written: the socket reads
    // from it until the write completes, so only the completion removes it.
    void DoWrite() {
        _ws.text(true);
        _ws.async_write(net::buffer(_queue.front()), [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->_queue.pop_front();
            if (error) {
                self->Stop();
                self->_queue.clear();
                self->_closeTimer.cancel();
                return;
            }
            if (self->_closeAfterWrite) {
                self->_closeAfterWrite = false;
                self->StartClose();
                return;
            }
            if (!self->_queue.empty()) self->DoWrite();
        });
    }

    // No more events: the connection leaves the hub and what waits is
    // dropped, all but an event whose write is under way.
    void Stop() {
        if (_stopped) return;
        _stopped = true;
        _hub.Unregister(_profileId, this);
        if (_queue.size() > 1) _queue.erase(std::next(_queue.begin()), _queue.end());
    }

    void DoClose() {
        if (_stopped) return;
        const bool writing = !_queue.empty();
        Stop();
        // A peer that reads nothing more would hold the write, and so the
        // close, for ever: past the bound the socket is shut.
        _closeTimer.expires_after(kCloseTimeout);
        _closeTimer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) beast::get_lowest_layer(self->_ws).close();
        });
        if (writing) _closeAfterWrite = true;
        else StartClose();
    }

    void StartClose() {
        _ws.async_close(websocket::close_code::normal,
                        [self = shared_from_this()](beast::error_code) { self->_closeTimer.cancel(); });
    }

    websocket::stream<beast::tcp_stream> _ws;
    net::steady_timer _closeTimer;
    beast::flat_buffer _buffer;
    std::deque<std::string> _queue;
    RttHub& _hub;
    std::string _profileId;
    std::shared_ptr<ConnectionTable::Slot> _slot;  // counted among the open connections, never evicted
    bool _stopped = false;
    bool _closeAfterWrite = false;
};

}  // namespace

struct HttpServer::Impl {
    Options options;
    Handler handler;
    BodyLimit bodyLimit;
    RttAuthorizer authorizer;
    RttHub& hub;
    std::size_t connectionCap;
    // Before the io_context: the connections that its handlers still hold
    // release their slots when it goes.
    ConnectionTable connections;
    net::io_context io;
    std::optional<tcp::acceptor> acceptor;
    std::optional<net::steady_timer> acceptRetry;
    std::chrono::milliseconds acceptBackOff{0};
    std::vector<std::thread> threads;
    std::uint16_t port = 0;
    bool running = false;

    Impl(Options o, Handler h, BodyLimit b, RttAuthorizer a, RttHub& hb)
        : options(std::move(o)), handler(std::move(h)), bodyLimit(std::move(b)), authorizer(std::move(a)), hub(hb),
          connectionCap(options.maxConnections > 0 ? options.maxConnections : DefaultConnectionCap()),
          io(std::max(1, options.threads)) {}

    void Accept();
    void OnAccepted(tcp::socket socket);
    void RetryAcceptLater(const beast::error_code& error);
};

namespace {

class HttpSession : public ConnectionTable::Waiter, public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket&& socket, HttpServer::Handler& handler, HttpServer::BodyLimit& bodyLimit,
                HttpServer::RttAuthorizer& authorizer, RttHub& hub, std::chrono::milliseconds headerTimeout)
        : _stream(std::move(socket)), _handler(handler), _bodyLimit(bodyLimit), _authorizer(authorizer), _hub(hub),
          _headerTimeout(headerTimeout) {
        beast::error_code error;
        auto endpoint = _stream.socket().remote_endpoint(error);
        if (!error) _remote = endpoint.address().to_string();
    }

    void Start(std::shared_ptr<ConnectionTable::Slot> slot) {
        _slot = std::move(slot);
        net::dispatch(_stream.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
    }

    // Over the cap with every connection taken: a short answer, then the end.
    void Refuse(std::shared_ptr<ConnectionTable::Slot> slot) {
        _slot = std::move(slot);
        _slot->SetWaiting(false);
        net::dispatch(_stream.get_executor(), [self = shared_from_this()] {
            // What the client sent is read and dropped, so it reads the answer instead of a reset.
            self->_draining = true;
            self->Write(HttpResponse::Text(503, "server busy, try again"), false, 11, false);
        });
    }

    void Evict() override {
        net::post(_stream.get_executor(), [self = shared_from_this()] {
            // Only a connection still waiting for a header: one that has
            // started a request in the meantime finishes it.
            if (!self->_waiting) return;
            self->_stream.close();
        });
    }

private:
    void ReadHeader() {
        _parser.emplace();
        _parser->header_limit(kHeaderLimit);
        // The path's own bound is set once the header names the path.
        _parser->body_limit(std::numeric_limits<std::uint64_t>::max());
        // An idle connection holds a file of the server's: it has a short
        // while to send a request's header.
        _stream.expires_after(_headerTimeout);
        SetWaiting(true);
        http::async_read_header(_stream, _buffer, *_parser,
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    self->SetWaiting(false);
                                    self->OnHeader(error);
                                });
    }

    void SetWaiting(bool waiting) {
        _waiting = waiting;
        if (_slot) _slot->SetWaiting(waiting);
    }

    void OnHeader(beast::error_code error) {
        if (error == http::error::header_limit) {
            _draining = true;
            return Write(HttpResponse::Text(431, "request header too large"), false, 11, false);
        }
        if (error) return Shutdown();
        const auto target = _parser->get().target();
        std::string_view path(target.data(), target.size());
        path = path.substr(0, path.find('?'));
        const std::size_t limit = _bodyLimit(path);
        if (auto length = _parser->content_length(); length && *length > limit) return RefuseTooLarge();
        _parser->body_limit(limit);
        _stream.expires_after(kTransferTimeout);
        http::async_read(_stream, _buffer, *_parser, [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->OnRead(error);
        });
    }

    void OnRead(beast::error_code error) {
        if (error == http::error::body_limit) return RefuseTooLarge();
        if (error) return Shutdown();
        http::request<http::string_body> request = _parser->release();
        const bool keepAlive = request.keep_alive();
        const unsigned version = request.version();
        HttpRequest plain;
        if (!ToPlain(request, _remote, plain)) {
            return Write(HttpResponse::Text(400, "bad request target"), false, version, false);
        }
        if (websocket::is_upgrade(request)) {
            if (plain.path != "/rtt") return Write(HttpResponse::Text(404, "no such socket"), false, version, false);
            std::optional<std::string> profile = _authorizer(plain);
            if (!profile) {
                return Write(HttpResponse::Json(
                                 401, R"({"status":401,"reason_code":40303,"status_message":"no valid session"})"),
                             false, version, false);
            }
            _stream.expires_never();
            auto session = std::make_shared<WsSession>(_stream.release_socket(), _hub, *profile, std::move(_slot));
            session->Run(std::move(request));
            return;
        }
        HttpResponse response;
        try {
            response = _handler(plain);
        } catch (const std::exception& failure) {
            LogLine("request failed: " + plain.method + " " + plain.path + ": " + failure.what());
            response = HttpResponse::Json(500, R"({"status":500,"reason_code":50000,"status_message":"internal error"})");
        }
        Write(std::move(response), keepAlive, version, plain.method == "HEAD");
    }

    // The reply goes out at once; the rest of the body is read and dropped
    // (up to a bound), so the client reads the refusal instead of a reset.
    void RefuseTooLarge() {
        _draining = true;
        Write(HttpResponse::Json(413, R"({"status":413,"reason_code":40003,"status_message":"request body too large"})"),
              false, 11, false);
    }

    void Drain() {
        _stream.expires_after(std::chrono::seconds(5));
        _stream.async_read_some(net::buffer(_scratch), [self = shared_from_this()](beast::error_code error, std::size_t n) {
            self->_drained += n;
            if (error || self->_drained > 64 * 1024 * 1024) {
                beast::error_code ignored;
                self->_stream.socket().close(ignored);
                return;
            }
            self->Drain();
        });
    }

    void Write(HttpResponse response, bool keepAlive, unsigned version, bool head) {
        if (response.dropConnection) {
            beast::error_code ignored;
            _stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
            _stream.socket().close(ignored);
            return;
        }
        auto message = std::make_shared<http::response<http::string_body>>();
        message->version(version);
        message->result(static_cast<unsigned>(response.status));
        message->set(http::field::server, "backend");
        message->set(http::field::content_type, response.contentType);
        for (const auto& [name, value] : response.headers) message->set(name, value);
        message->keep_alive(keepAlive);
        const bool noBody = head || response.headOnly || response.status == 304;
        if (noBody) {
            if (response.status != 304) message->content_length(response.body.size());
        } else {
            message->body() = std::move(response.body);
            message->prepare_payload();
        }
        _stream.expires_after(kTransferTimeout);
        auto self = shared_from_this();
        if (noBody) {
            // The header alone: a HEAD or 304 carries the GET's length but no body.
            auto serializer = std::make_shared<http::response_serializer<http::string_body>>(*message);
            http::async_write_header(_stream, *serializer,
                                     [self, message, serializer, keepAlive](beast::error_code error, std::size_t) {
                                         if (error || !keepAlive) return self->Shutdown();
                                         self->ReadHeader();
                                     });
            return;
        }
        http::async_write(_stream, *message, [self, message, keepAlive](beast::error_code error, std::size_t) {
            if (!error && self->_draining) {
                self->Shutdown();
                return self->Drain();
            }
            if (error || !keepAlive) return self->Shutdown();
            self->ReadHeader();
        });
    }

    void Shutdown() {
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    beast::tcp_stream _stream;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    HttpServer::Handler& _handler;
    HttpServer::BodyLimit& _bodyLimit;
    HttpServer::RttAuthorizer& _authorizer;
    RttHub& _hub;
    std::chrono::milliseconds _headerTimeout;
    std::shared_ptr<ConnectionTable::Slot> _slot;
    bool _waiting = false;
    std::string _remote;
    bool _draining = false;
    std::size_t _drained = 0;
    std::array<char, 16 * 1024> _scratch{};
};

}  // namespace

void HttpServer::Impl::Accept() {
    acceptor->async_accept(net::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
        if (error == net::error::operation_aborted || !acceptor->is_open()) return;
        if (error) return RetryAcceptLater(error);
        acceptBackOff = std::chrono::milliseconds(0);
        OnAccepted(std::move(socket));
        Accept();
    });
}

void HttpServer::Impl::OnAccepted(tcp::socket socket) {
    beast::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    auto session = std::make_shared<HttpSession>(std::move(socket), handler, bodyLimit, authorizer, hub,
                                                 options.headerTimeout);
    // At the cap the connection idle longest makes room; when every one is
    // busy with a request, the newcomer is told so.
    const bool full = connections.Count() >= connectionCap && !connections.EvictOldestWaiting();
    auto slot = connections.Open(session);
    if (full) {
        session->Refuse(std::move(slot));
    } else {
        session->Start(std::move(slot));
    }
}

// Out of files (or any other failure): accepting again at once would spin,
// so the next try waits, longer after each failure in a row. A connection
// waiting for a header is closed to give a file back.
void HttpServer::Impl::RetryAcceptLater(const beast::error_code& error) {
    if (acceptBackOff.count() == 0) LogLine("accepting a connection failed: " + error.message());
    acceptBackOff = std::clamp(acceptBackOff * 2, kFirstAcceptRetry, kLongestAcceptRetry);
    connections.EvictOldestWaiting();
    acceptRetry->expires_after(acceptBackOff);
    acceptRetry->async_wait([this](beast::error_code waited) {
        if (waited == net::error::operation_aborted || !acceptor->is_open()) return;
        Accept();
    });
}

HttpServer::HttpServer(Options options, Handler handler, BodyLimit bodyLimit, RttAuthorizer authorizer, RttHub& hub)
    : _impl(std::make_unique<Impl>(std::move(options), std::move(handler), std::move(bodyLimit), std::move(authorizer),
                                   hub)) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start() {
    if (_impl->running) return;
    const auto address = net::ip::make_address(_impl->options.address);
    tcp::endpoint endpoint(address, _impl->options.port);
    _impl->acceptor.emplace(net::make_strand(_impl->io));
    _impl->acceptRetry.emplace(_impl->acceptor->get_executor());
    beast::error_code error;
    _impl->acceptor->open(endpoint.protocol(), error);
    if (!error) _impl->acceptor->set_option(net::socket_base::reuse_address(true), error);
    if (!error) _impl->acceptor->bind(endpoint, error);
    if (!error) _impl->acceptor->listen(net::socket_base::max_listen_connections, error);
    if (error) {
        _impl->acceptor.reset();
        throw std::runtime_error("cannot listen on " + _impl->options.address + ":" +
                                 std::to_string(_impl->options.port) + ": " + error.message());
    }
    _impl->port = _impl->acceptor->local_endpoint().port();
    _impl->running = true;
    _impl->Accept();
    for (int i = 0; i < std::max(1, _impl->options.threads); ++i) {
        _impl->threads.emplace_back([this] { _impl->io.run(); });
    }
}

void HttpServer::Stop() {
    if (!_impl->running) return;
    _impl->running = false;
    _impl->hub.CloseAll();
    _impl->io.stop();
    for (auto& thread : _impl->threads) thread.join();
    _impl->threads.clear();
    beast::error_code ignored;
    _impl->acceptor->close(ignored);
}

std::uint16_t HttpServer::Port() const { return _impl->port; }

}  // namespace server
