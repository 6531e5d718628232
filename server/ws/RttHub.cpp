/*
 * Keeps the open connections of each player and the listening players of each channel, and passes
 * texts on to them. Connections are held weakly, so the hub never keeps a closed one alive, and
 * entries whose connection is gone are skipped or cleaned out. One mutex guards both maps; the
 * senders and CloseAll gather strong pointers under it and call the connections after releasing
 * it.
 */
#include "server/ws/RttHub.h"

#include <algorithm>

namespace server {

void RttHub::Register(const std::string& profileId, std::shared_ptr<RttConnection> connection) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto& list = _connections[profileId];
    std::erase_if(list, [](const auto& weak) { return weak.expired(); });
    list.push_back(connection);
}

// The raw pointer is only compared, never followed. Listening is left alone, so a player who
// connects again still gets the channel's texts.
void RttHub::Unregister(const std::string& profileId, const RttConnection* connection) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _connections.find(profileId);
    if (it == _connections.end()) return;
    std::erase_if(it->second, [&](const auto& weak) {
        auto strong = weak.lock();
        return !strong || strong.get() == connection;
    });
    if (it->second.empty()) _connections.erase(it);
}

void RttHub::Listen(const std::string& channelId, const std::string& profileId) {
    std::lock_guard<std::mutex> lock(_mutex);
    _listeners[channelId].insert(profileId);
}

void RttHub::StopListening(const std::string& channelId, const std::string& profileId) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _listeners.find(channelId);
    if (it == _listeners.end()) return;
    it->second.erase(profileId);
    if (it->second.empty()) _listeners.erase(it);
}

// The caller must hold _mutex; locking it again here would deadlock, as std::mutex is not
// recursive.
std::vector<std::shared_ptr<RttConnection>> RttHub::ConnectionsOf(const std::string& profileId) const {
    std::vector<std::shared_ptr<RttConnection>> result;
    auto it = _connections.find(profileId);
    if (it == _connections.end()) return result;
    for (const auto& weak : it->second) {
        if (auto strong = weak.lock()) result.push_back(std::move(strong));
    }
    return result;
}

bool RttHub::SendTo(const std::string& profileId, const std::string& text) {
    std::vector<std::shared_ptr<RttConnection>> targets;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        targets = ConnectionsOf(profileId);
    }
    // Sent outside the lock, so a Send that calls back into the hub cannot deadlock. The strong
    // pointers keep each connection alive meanwhile.
    for (auto& connection : targets) connection->Send(text);
    return !targets.empty();
}

void RttHub::SendToChannel(const std::string& channelId, const std::vector<std::string>& members,
                           const std::string& text) {
    std::vector<std::shared_ptr<RttConnection>> targets;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _listeners.find(channelId);
        if (it == _listeners.end()) return;
        for (const std::string& member : members) {
            // Being in members is not enough: a member who does not listen to the channel gets
            // nothing.
            if (!it->second.contains(member)) continue;
            auto connections = ConnectionsOf(member);
            targets.insert(targets.end(), connections.begin(), connections.end());
        }
    }
    for (auto& connection : targets) connection->Send(text);
}

std::size_t RttHub::ConnectionCount(const std::string& profileId) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return ConnectionsOf(profileId).size();
}

void RttHub::CloseAll() {
    std::vector<std::shared_ptr<RttConnection>> all;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        for (const auto& [profile, list] : _connections) {
            for (const auto& weak : list) {
                if (auto strong = weak.lock()) all.push_back(std::move(strong));
            }
        }
    }
    // Close may lead to Unregister, which takes the same mutex, so it runs after the lock is
    // released.
    for (auto& connection : all) connection->Close();
}

}  // namespace server
