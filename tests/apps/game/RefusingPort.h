#pragma once
// A loopback port bound but never listening, held while it lives: a
// connection there is refused at once, and no other process (parallel test
// copies included) can listen on it meanwhile. For a content server that
// fails at once, so the boot does not wait on a resolver.

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace game_test {

class RefusingPort {
public:
    RefusingPort() : _fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (_fd >= 0) ::close(_fd);
            throw std::runtime_error("no loopback port to hold");
        }
        _port = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(_fd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _fd;
    int _port = 0;
};

}  // namespace game_test
