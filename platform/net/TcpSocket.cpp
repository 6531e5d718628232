#include "platform/net/TcpSocket.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::net {

TcpSocket::TcpSocket(int fd, std::string error) : _fd(fd), _error(std::move(error)) {}

TcpSocket::~TcpSocket() { Close(); }

TcpSocket::TcpSocket(TcpSocket&& other) noexcept : _fd(other._fd), _error(std::move(other._error)) {
    other._fd = -1;
}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    if (this != &other) {
        Close();
        _fd = other._fd;
        _error = std::move(other._error);
        other._fd = -1;
    }
    return *this;
}

void TcpSocket::Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

namespace {

using Clock = std::chrono::steady_clock;

// Connects one address before `deadline` (none when not set). Returns the
// connected descriptor or -1 with `error` set.
int ConnectOne(const addrinfo& address, bool limited, Clock::time_point deadline, std::string& error) {
    int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    int result = ::connect(fd, address.ai_addr, address.ai_addrlen);
    if (result != 0 && errno != EINPROGRESS) {
        error = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    if (result != 0) {
        for (;;) {
            int waitMs = -1;
            if (limited) {
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
                waitMs = left > 0 ? static_cast<int>(left) : 0;
            }
            pollfd poller{fd, POLLOUT, 0};
            int ready = ::poll(&poller, 1, waitMs);
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) {
                error = "Connection timed out";
                ::close(fd);
                return -1;
            }
            break;
        }
        int socketError = 0;
        socklen_t length = sizeof socketError;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &socketError, &length) != 0) socketError = errno;
        if (socketError != 0) {
            error = std::strerror(socketError);
            ::close(fd);
            return -1;
        }
    }
    int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace

TcpSocket TcpConnect(std::string_view host, int port, double timeoutSeconds) {
    if (host.empty()) throw std::invalid_argument("TcpConnect: empty host");
    if (port < 1 || port > 65535) throw std::invalid_argument("TcpConnect: port " + std::to_string(port) + " is out of range");
    if (!(timeoutSeconds >= 0) || std::isinf(timeoutSeconds)) {
        throw std::invalid_argument("TcpConnect: time-out must be a finite number of seconds, 0 or more");
    }
    bool limited = timeoutSeconds > 0;
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    std::string hostText(host);
    int resolved = ::getaddrinfo(hostText.c_str(), std::to_string(port).c_str(), &hints, &addresses);
    if (resolved != 0) return TcpSocket(-1, "Cannot resolve " + hostText + ": " + ::gai_strerror(resolved));

    std::string error = "No address for " + hostText;
    int fd = -1;
    for (addrinfo* address = addresses; address && fd < 0; address = address->ai_next) {
        if (limited && Clock::now() >= deadline) {
            error = "Connection timed out";
            break;
        }
        fd = ConnectOne(*address, limited, deadline, error);
    }
    ::freeaddrinfo(addresses);
    if (fd >= 0) error.clear();
    return TcpSocket(fd, std::move(error));
}

}  // namespace platform::net
