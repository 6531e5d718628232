/*
 * Serves HTTP on the loopback interface from a thread of its own, closing the first connections
 * unanswered and then sending one fixed reply, and steps a host while a test waits on it. The
 * socket is listening and its port known before the thread starts, so a URL can be used as soon as
 * the constructor returns. The thread and the test share only the atomic stop flag and connection
 * count after that.
 */
#include "tests/core/NetSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace core_test {

DroppingServer::DroppingServer(int drops, std::string reply) : _drops(drops), _reply(std::move(reply)) {
    _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, which lets the system choose a free one; getsockname below reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_fd, 16);
    socklen_t length = sizeof address;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

DroppingServer::~DroppingServer() {
    // The order matters: the flag ends the loop, the join waits for it, and only then may the
    // socket it polls be closed.
    _stop = true;
    _thread.join();
    ::close(_fd);
}

std::string DroppingServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

// Each extra header must bring its own CRLF, since the blank line that ends the head follows
// directly.
std::string DroppingServer::OkReply(const std::string& body, const std::string& extraHeaders) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

void DroppingServer::Serve() {
    while (!_stop) {
        pollfd poller{_fd, POLLIN, 0};
        // The short timeout lets the loop see the stop flag within about 20 ms when no client
        // comes.
        if (::poll(&poller, 1, 20) <= 0) continue;
        int client = ::accept(_fd, nullptr, nullptr);
        if (client < 0) continue;
        const int index = _connections++;
        // With 2 drops, connections 0 and 1 are closed at once and number 2 is the first answered.
        if (index >= _drops) {
            // Read the request head, then answer.
            std::string head;
            char buffer[1024];
            while (head.find("\r\n\r\n") == std::string::npos) {
                pollfd reader{client, POLLIN, 0};
                if (::poll(&reader, 1, 2000) <= 0) break;
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                head.append(buffer, static_cast<std::size_t>(got));
            }
            std::string reply = _reply;
            // A HEAD request gets the head alone; the 4 keeps the blank line that ends it.
            if (head.rfind("HEAD ", 0) == 0) reply = reply.substr(0, reply.find("\r\n\r\n") + 4);
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        ::close(client);
    }
}

bool StepUntil(test_support::HostHarness& harness, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        harness.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace core_test
