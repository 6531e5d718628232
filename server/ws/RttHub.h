#pragma once
// Who is connected for real-time events, and to which chat channels they
// listen. Connections register when their WebSocket opens and unregister
// when it closes; a chat connect adds the player to a channel's listeners.
// Thread-safe: the transport's threads and the request handlers call it.

#include "server/ws/RttConnection.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

class RttHub {
public:
    void Register(const std::string& profileId, std::shared_ptr<RttConnection> connection);
    void Unregister(const std::string& profileId, const RttConnection* connection);

    void Listen(const std::string& channelId, const std::string& profileId);
    void StopListening(const std::string& channelId, const std::string& profileId);

    // Queues the text on every connection of the player; false when none is open.
    bool SendTo(const std::string& profileId, const std::string& text);
    // Queues the text for every listener of the channel who is a member.
    void SendToChannel(const std::string& channelId, const std::vector<std::string>& members, const std::string& text);

    std::size_t ConnectionCount(const std::string& profileId) const;
    void CloseAll();

private:
    std::vector<std::shared_ptr<RttConnection>> ConnectionsOf(const std::string& profileId) const;

    mutable std::mutex _mutex;
    std::unordered_map<std::string, std::vector<std::weak_ptr<RttConnection>>> _connections;
    std::unordered_map<std::string, std::set<std::string>> _listeners;
};

}  // namespace server
