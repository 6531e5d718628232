/*
 * Replaces the caller's socket with the outcome of a TCP connect, to one host or to the first of
 * several addresses that answers. The list form shares a single deadline among its attempts.
 */
#include "core/web/SocketExtensions.h"

#include <chrono>

#include "core/runtime/Exceptions.h"

namespace core {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(TimeSpan span) { return timespan::TotalSeconds(span); }

}  // namespace

void SocketExtensions::Connect(platform::net::TcpSocket& socket, std::string_view host, int port, TimeSpan timeout) {
    socket = platform::net::TcpConnect(host, port, Seconds(timeout));
}

void SocketExtensions::Connect(platform::net::TcpSocket& socket, const std::vector<std::string>& addresses, int port,
                               TimeSpan timeout) {
    if (addresses.empty()) throw ArgumentException("Connect needs at least one address");
    if (timeout < TimeSpan::zero()) throw ArgumentException("Connect needs a time-out of 0 or more");
    const bool limited = timeout > TimeSpan::zero();
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    for (const std::string& address : addresses) {
        // Zero means no limit to TcpConnect, so a spent deadline must return below instead of
        // being passed on. With 5 seconds in total, a first attempt that fails after 3 leaves 2
        // for the next.
        double left = 0.0;
        if (limited) {
            left = std::chrono::duration<double>(deadline - Clock::now()).count();
            if (left <= 0.0) {
                socket = platform::net::TcpSocket(-1, "Connection timed out");
                return;
            }
        }
        // When every address fails, the socket keeps the outcome of the last attempt.
        socket = platform::net::TcpConnect(address, port, left);
        if (socket.IsConnected()) return;
    }
}

}  // namespace core
