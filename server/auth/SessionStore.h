#pragma once
// Sign-in sessions and reconnect tokens. The caller holds the token; the
// database holds its SHA-256 only. A session lapses after an idle hour of
// server time. Each sign-in issues a new reconnect token; the five newest of
// a profile stay valid (one per device, in practice). Called with the
// database lock held.

#include <cstdint>
#include <optional>
#include <string>

namespace server {

class Database;
class ServerClock;

class SessionStore {
public:
    static constexpr std::int64_t kIdleMs = 60LL * 60 * 1000;
    static constexpr int kReconnectTokensKept = 5;

    SessionStore(Database& db, const ServerClock& clock) : _db(db), _clock(clock) {}

    // A new session token for the profile.
    std::string Open(const std::string& profileId);
    // The profile behind a live session token (and marks it used).
    std::optional<std::string> Find(const std::string& token);
    std::string IssueReconnectToken(const std::string& profileId);
    bool CheckReconnectToken(const std::string& profileId, const std::string& token);

private:
    Database& _db;
    const ServerClock& _clock;
};

}  // namespace server
