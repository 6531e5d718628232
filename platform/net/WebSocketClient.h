#pragma once
// A WebSocket client whose connection runs on a worker thread of its own;
// every event is handed to the main thread through the dispatcher, so the
// handlers run only when the main thread drains it.
//
// Protocol: create, Connect, Close and destroy on the main thread. Connect
// closes any earlier connection, then opens one to a ws:// or wss://
// address (wss always, ws only to a loopback host: others throw
// WebSocketError, as do a malformed address and a header holding CR, LF or
// NUL) with the given request headers. The handlers of one connection run in
// this order: OnOpen once the handshake has passed, OnMessage for each text
// or binary message, then OnClose once with the reason, which is also the
// only handler when the connection never opened. The time-out bounds the
// connect and the handshakes. Close() ends the connection and no handler of
// it runs afterwards, not even ones already waiting in the dispatcher; so
// does destruction. Secure connections validate the server's certificate
// chain against the system's trust store and its host name.

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform::dispatch {
class MainThreadDispatcher;
}

namespace platform::net {

class WebSocketError : public std::runtime_error {
public:
    explicit WebSocketError(const std::string& message) : std::runtime_error(message) {}
};

class WebSocketClient {
public:
    struct Handlers {
        std::function<void()> OnOpen;
        std::function<void(const std::string& message)> OnMessage;
        std::function<void(const std::string& reason)> OnClose;
    };
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // Messages from the server larger than this end the connection.
    static constexpr std::size_t kMaxMessageBytes = 1024 * 1024;

    explicit WebSocketClient(platform::dispatch::MainThreadDispatcher& dispatcher);
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    void Connect(const std::string& url, const Headers& headers, Handlers handlers, int timeoutSeconds = 10);
    void Close();
    // A connection was asked for and has not been closed or ended (it may
    // still be opening).
    bool IsActive() const;
    // The handshake passed and the connection has not ended.
    bool IsOpen() const;

    struct Connection;

private:
    platform::dispatch::MainThreadDispatcher& _dispatcher;
    std::shared_ptr<Connection> _connection;
};

}  // namespace platform::net
