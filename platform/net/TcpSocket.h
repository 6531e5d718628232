#pragma once
// A stream socket and a connect that honours its time-out.
//
// TcpConnect resolves the host, then tries its addresses in turn with a
// non-blocking connect, waiting at most until the time-out for all of them
// together (0: no limit beyond the system's own). It blocks the calling
// thread meanwhile (name resolution included, which has no time-out of its
// own); any thread may call it. No failure of the connect is thrown: the
// result is a socket that IsConnected() or not, with Error() saying why.
// Bad arguments (empty host, port outside 1..65535, negative time-out) throw
// std::invalid_argument.

#include <string>
#include <string_view>

namespace platform::net {

class TcpSocket {
public:
    TcpSocket() = default;
    TcpSocket(int fd, std::string error);
    ~TcpSocket();
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    bool IsConnected() const { return _fd >= 0; }
    // The connected descriptor, in blocking mode; -1 when not connected.
    int NativeHandle() const { return _fd; }
    // Why the connect failed; empty when connected.
    const std::string& Error() const { return _error; }
    void Close();

private:
    int _fd = -1;
    std::string _error;
};

TcpSocket TcpConnect(std::string_view host, int port, double timeoutSeconds);

}  // namespace platform::net
