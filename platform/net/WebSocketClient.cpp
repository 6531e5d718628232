#include "platform/net/WebSocketClient.h"

#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/net/UrlPolicy.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace platform::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// What the main thread and the worker share. `alive`, `open` and `ended`
// are read and written on the main thread only (the worker reaches them
// through the dispatcher); the io context is stopped from the main thread,
// which asio allows.
struct WebSocketClient::Connection {
    // Outlives the io context and the sessions its handlers hold.
    std::shared_ptr<asio::ssl::context> tls;
    asio::io_context io;
    std::thread worker;
    bool alive = true;
    bool open = false;
    bool ended = false;
    Handlers handlers;
};

namespace {

using Connection = WebSocketClient::Connection;
using ConnectionPtr = std::shared_ptr<Connection>;

// Sessions hold the connection weakly: the io context's pending handlers
// hold sessions, and the connection owns the io context.
void Post(platform::dispatch::MainThreadDispatcher& dispatcher, const std::weak_ptr<Connection>& weak,
          std::function<void(Connection&)> event) {
    ConnectionPtr connection = weak.lock();
    if (!connection) return;
    dispatcher.Enqueue([connection, event = std::move(event)] {
        if (connection->alive && !connection->ended) event(*connection);
    });
}

template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    Session(platform::dispatch::MainThreadDispatcher& dispatcher, const ConnectionPtr& connection, Stream stream,
            ParsedUrl url, WebSocketClient::Headers headers, std::chrono::seconds timeout)
        : _dispatcher(dispatcher),
          _connection(connection),
          _resolver(connection->io),
          _ws(std::move(stream)),
          _url(std::move(url)),
          _headers(std::move(headers)),
          _timeout(timeout) {}

    void Start() {
        auto self = this->shared_from_this();
        _resolver.async_resolve(_url.host, std::to_string(_url.port),
                                [self](beast::error_code error, tcp::resolver::results_type results) {
                                    if (error) return self->End("resolve: " + error.message());
                                    self->Connect(results);
                                });
    }

private:
    void Connect(const tcp::resolver::results_type& results) {
        auto self = this->shared_from_this();
        beast::get_lowest_layer(_ws).expires_after(_timeout);
        beast::get_lowest_layer(_ws).async_connect(results, [self](beast::error_code error, const tcp::endpoint&) {
            if (error) return self->End("connect: " + error.message());
            self->Secure();
        });
    }

    void Secure() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            Handshake();
        } else {
            auto self = this->shared_from_this();
            if (!SSL_set_tlsext_host_name(_ws.next_layer().native_handle(), _url.host.c_str())) {
                return End("TLS: the server name cannot be set");
            }
            _ws.next_layer().set_verify_callback(asio::ssl::host_name_verification(_url.host));
            _ws.next_layer().async_handshake(asio::ssl::stream_base::client, [self](beast::error_code error) {
                if (error) return self->End("TLS: " + error.message());
                self->Handshake();
            });
        }
    }

    void Handshake() {
        auto self = this->shared_from_this();
        beast::get_lowest_layer(_ws).expires_never();
        websocket::stream_base::timeout timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeouts.handshake_timeout = _timeout;
        _ws.set_option(timeouts);
        _ws.read_message_max(WebSocketClient::kMaxMessageBytes);
        _ws.set_option(websocket::stream_base::decorator([headers = _headers](websocket::request_type& request) {
            for (const auto& [name, value] : headers) request.set(name, value);
        }));
        const std::string host = _url.host + ":" + std::to_string(_url.port);
        _ws.async_handshake(host, _url.target, [self](beast::error_code error) {
            if (error) return self->End("handshake: " + error.message());
            Post(self->_dispatcher, self->_connection, [](Connection& connection) {
                connection.open = true;
                if (connection.handlers.OnOpen) connection.handlers.OnOpen();
            });
            self->Read();
        });
    }

    void Read() {
        auto self = this->shared_from_this();
        _ws.async_read(_buffer, [self](beast::error_code error, std::size_t) {
            if (error) return self->End(error == websocket::error::closed ? "closed by the server" : error.message());
            std::string message = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.consume(self->_buffer.size());
            Post(self->_dispatcher, self->_connection, [message = std::move(message)](Connection& connection) {
                if (connection.handlers.OnMessage) connection.handlers.OnMessage(message);
            });
            self->Read();
        });
    }

    void End(std::string reason) {
        Post(_dispatcher, _connection, [reason = std::move(reason)](Connection& connection) {
            connection.ended = true;
            connection.open = false;
            auto onClose = std::move(connection.handlers.OnClose);
            connection.handlers = {};
            if (onClose) onClose(reason);
        });
    }

    platform::dispatch::MainThreadDispatcher& _dispatcher;
    std::weak_ptr<Connection> _connection;
    tcp::resolver _resolver;
    websocket::stream<Stream> _ws;
    beast::flat_buffer _buffer;
    ParsedUrl _url;
    WebSocketClient::Headers _headers;
    std::chrono::seconds _timeout;
};

void CheckHeaders(const WebSocketClient::Headers& headers) {
    for (const auto& [name, value] : headers) {
        if (name.empty() || name.find_first_of(std::string("\r\n\0: ", 5)) != std::string::npos) {
            throw WebSocketError("WebSocket header name refused");
        }
        if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
            throw WebSocketError("WebSocket header " + name + " refused: its value holds a line break or NUL");
        }
    }
}

}  // namespace

WebSocketClient::WebSocketClient(platform::dispatch::MainThreadDispatcher& dispatcher) : _dispatcher(dispatcher) {}

WebSocketClient::~WebSocketClient() { Close(); }

void WebSocketClient::Connect(const std::string& url, const Headers& headers, Handlers handlers, int timeoutSeconds) {
    auto parsed = ParseUrl(url);
    if (!parsed || (parsed->scheme != "ws" && parsed->scheme != "wss")) {
        throw WebSocketError("WebSocket address refused: not a ws:// or wss:// address");
    }
    if (!parsed->secure && !IsLoopbackHost(parsed->host)) {
        throw WebSocketError("WebSocket address refused: ws:// is allowed only to this machine, use wss://");
    }
    CheckHeaders(headers);
    Close();
    auto connection = std::make_shared<Connection>();
    connection->handlers = std::move(handlers);
    const std::chrono::seconds timeout(timeoutSeconds > 0 ? timeoutSeconds : 10);
    if (parsed->secure) {
        connection->tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        asio::ssl::context& context = *connection->tls;
        context.set_default_verify_paths();
        context.set_verify_mode(asio::ssl::verify_peer);
        using Stream = beast::ssl_stream<beast::tcp_stream>;
        auto session = std::make_shared<Session<Stream>>(_dispatcher, connection, Stream(connection->io, context),
                                                         std::move(*parsed), headers, timeout);
        connection->worker = std::thread([io = &connection->io, session]() mutable {
            session->Start();
            session.reset();
            io->run();
        });
    } else {
        auto session = std::make_shared<Session<beast::tcp_stream>>(
            _dispatcher, connection, beast::tcp_stream(connection->io), std::move(*parsed), headers, timeout);
        connection->worker = std::thread([io = &connection->io, session]() mutable {
            session->Start();
            session.reset();
            io->run();
        });
    }
    _connection = std::move(connection);
}

void WebSocketClient::Close() {
    if (!_connection) return;
    auto connection = std::move(_connection);
    connection->alive = false;
    connection->handlers = {};
    connection->io.stop();
    if (connection->worker.joinable()) connection->worker.join();
}

bool WebSocketClient::IsActive() const { return _connection && !_connection->ended; }

bool WebSocketClient::IsOpen() const { return _connection && _connection->open && !_connection->ended; }

}  // namespace platform::net
