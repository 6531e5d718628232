#pragma once
// A stream-socket connect that honours its time-out: the socket is replaced
// by the outcome of the attempt, connected or not (Error() says why), and the
// call returns at the latest when `timeout` has run out, also while an
// attempt is still pending (it is abandoned then). No failure of the connect
// itself is thrown. A zero time-out leaves only the system's own connect
// limit; a negative one, an empty host, a port outside 1..65535 or an empty
// address list throw std::invalid_argument. Blocks the calling thread; any
// thread may call it.

#include <string>
#include <string_view>
#include <vector>

#include "core/time/TimeSpan.h"
#include "platform/net/TcpSocket.h"

namespace core {

class SocketExtensions {
public:
    static void Connect(platform::net::TcpSocket& socket, std::string_view host, int port, TimeSpan timeout);
    // The first address of the list that accepts, tried in order within the
    // one time-out.
    static void Connect(platform::net::TcpSocket& socket, const std::vector<std::string>& addresses, int port,
                        TimeSpan timeout);
};

}  // namespace core
