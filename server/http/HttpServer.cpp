#include "server/http/HttpServer.h"

#include "server/http/FormData.h"
#include "server/util/ServerLog.h"
#include "server/ws/RttHub.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <cctype>
#include <deque>
#include <stdexcept>
#include <thread>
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
constexpr auto kIdleTimeout = std::chrono::seconds(60);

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

class WsSession : public RttConnection, public std::enable_shared_from_this<WsSession> {
public:
    WsSession(tcp::socket&& socket, RttHub& hub, std::string profileId)
        : _ws(std::move(socket)), _hub(hub), _profileId(std::move(profileId)) {}

    void Run(http::request<http::string_body> request) {
        _ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        _ws.read_message_max(64 * 1024);
        _ws.async_accept(request, [self = shared_from_this()](beast::error_code error) { self->OnAccept(error); });
    }

    void Send(std::string text) override {
        net::post(_ws.get_executor(), [self = shared_from_this(), text = std::move(text)]() mutable {
            if (self->_closed) return;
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
                self->_closed = true;
                self->_hub.Unregister(self->_profileId, self.get());
                return;
            }
            // Clients send nothing the server acts on; pings are the protocol's own.
            self->_buffer.consume(self->_buffer.size());
            self->DoRead();
        });
    }

    void DoWrite() {
        _ws.text(true);
        _ws.async_write(net::buffer(_queue.front()), [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) {
                self->_closed = true;
                self->_queue.clear();
                self->_hub.Unregister(self->_profileId, self.get());
                return;
            }
            self->_queue.pop_front();
            if (!self->_queue.empty()) self->DoWrite();
        });
    }

    void DoClose() {
        if (_closed) return;
        _closed = true;
        _queue.clear();
        _hub.Unregister(_profileId, this);
        _ws.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
    }

    websocket::stream<beast::tcp_stream> _ws;
    beast::flat_buffer _buffer;
    std::deque<std::string> _queue;
    RttHub& _hub;
    std::string _profileId;
    bool _closed = false;
};

}  // namespace

struct HttpServer::Impl {
    Options options;
    Handler handler;
    BodyLimit bodyLimit;
    RttAuthorizer authorizer;
    RttHub& hub;
    net::io_context io;
    std::optional<tcp::acceptor> acceptor;
    std::vector<std::thread> threads;
    std::uint16_t port = 0;
    bool running = false;

    Impl(Options o, Handler h, BodyLimit b, RttAuthorizer a, RttHub& hb)
        : options(std::move(o)), handler(std::move(h)), bodyLimit(std::move(b)), authorizer(std::move(a)), hub(hb),
          io(std::max(1, options.threads)) {}

    void Accept();
};

namespace {

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket&& socket, HttpServer::Handler& handler, HttpServer::BodyLimit& bodyLimit,
                HttpServer::RttAuthorizer& authorizer, RttHub& hub)
        : _stream(std::move(socket)), _handler(handler), _bodyLimit(bodyLimit), _authorizer(authorizer), _hub(hub) {
        beast::error_code error;
        auto endpoint = _stream.socket().remote_endpoint(error);
        if (!error) _remote = endpoint.address().to_string();
    }

    void Start() {
        net::dispatch(_stream.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
    }

private:
    void ReadHeader() {
        _parser.emplace();
        _parser->header_limit(kHeaderLimit);
        // The path's own bound is set once the header names the path.
        _parser->body_limit(std::numeric_limits<std::uint64_t>::max());
        _stream.expires_after(kIdleTimeout);
        http::async_read_header(_stream, _buffer, *_parser,
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    self->OnHeader(error);
                                });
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
            auto session = std::make_shared<WsSession>(_stream.release_socket(), _hub, *profile);
            session->Run(std::move(request));
            return;
        }
        HttpResponse response;
        try {
            response = _handler(plain);
        } catch (const std::exception& failure) {
            LogLine(std::string("request failed: ") + plain.method + " " + plain.path + ": " + failure.what());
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
        _stream.expires_after(kIdleTimeout);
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
    std::string _remote;
    bool _draining = false;
    std::size_t _drained = 0;
    std::array<char, 16 * 1024> _scratch{};
};

}  // namespace

void HttpServer::Impl::Accept() {
    acceptor->async_accept(net::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
        if (error) {
            if (error == net::error::operation_aborted || !acceptor->is_open()) return;
        } else {
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<HttpSession>(std::move(socket), handler, bodyLimit, authorizer, hub)->Start();
        }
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
