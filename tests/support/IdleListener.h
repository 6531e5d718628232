#pragma once
// A loopback listener that never accepts; `backlog` pending connections fill it.
//   test_support::IdleListener listener(8);
//   TcpConnect("127.0.0.1", listener.Port(), 2.0);   // connects, nobody answers

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test_support {

class IdleListener {
public:
    explicit IdleListener(int backlog) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_fd, backlog);
        socklen_t length = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~IdleListener() { ::close(_fd); }
    IdleListener(const IdleListener&) = delete;
    IdleListener& operator=(const IdleListener&) = delete;

    int Port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};

}  // namespace test_support
