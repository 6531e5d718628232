#pragma once
// One open real-time (WebSocket) connection of a signed-in player, as the
// services see it: events are queued with Send from any thread and written
// in order; Close ends the connection.

#include <string>

namespace server {

class RttConnection {
public:
    virtual ~RttConnection() = default;
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
};

}  // namespace server
