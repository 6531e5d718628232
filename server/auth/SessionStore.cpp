/*
 * Keeps sign-in sessions and reconnect tokens as database rows keyed by the token's digest. Open
 * and IssueReconnectToken return the plain token once; Find and CheckReconnectToken hash what the
 * caller presents and look that digest up. Old rows are cleared when new ones are made, so no
 * separate cleanup runs here.
 */
#include "server/auth/SessionStore.h"

#include "server/auth/Crypto.h"
#include "server/storage/Database.h"
#include "server/util/ServerClock.h"

namespace server {

std::string SessionStore::Open(const std::string& profileId) {
    const std::string token = crypto::RandomToken();
    const std::int64_t now = _clock.NowMs();
    _db.Prepare("DELETE FROM sessions WHERE last_used < ?").Bind(now - kIdleMs).Run();
    _db.Prepare("INSERT INTO sessions (token_hash, profile_id, created_at, last_used) VALUES (?, ?, ?, ?)")
        .Bind(crypto::Sha256Hex(token), profileId, now, now)
        .Run();
    return token;
}

std::optional<std::string> SessionStore::Find(const std::string& token) {
    if (token.empty() || token.size() > 256) return std::nullopt;
    const std::string hash = crypto::Sha256Hex(token);
    const std::int64_t now = _clock.NowMs();
    std::string profile;
    {
        Statement statement = _db.Prepare("SELECT profile_id, last_used FROM sessions WHERE token_hash = ?");
        statement.Bind(hash);
        if (!statement.Step()) return std::nullopt;
        // Open deletes lapsed rows only at the next sign-in, so the age is tested here too. Idle
        // for exactly 3,600,000 ms is still live, one more is not.
        if (now - statement.Int(1) > kIdleMs) return std::nullopt;
        profile = statement.Text(0);
    }
    _db.Prepare("UPDATE sessions SET last_used = ? WHERE token_hash = ?").Bind(now, hash).Run();
    return profile;
}

std::string SessionStore::IssueReconnectToken(const std::string& profileId) {
    const std::string token = crypto::RandomToken();
    _db.Prepare("INSERT INTO reconnect_tokens (token_hash, profile_id, created_at) VALUES (?, ?, ?)")
        .Bind(crypto::Sha256Hex(token), profileId, _clock.NowMs())
        .Run();
    // Runs after the insert, so the new token counts among the five: a sixth removes the oldest.
    // The rowid settles ties between tokens made in the same millisecond.
    _db.Prepare(
           "DELETE FROM reconnect_tokens WHERE profile_id = ?1 AND token_hash NOT IN "
           "(SELECT token_hash FROM reconnect_tokens WHERE profile_id = ?1 ORDER BY created_at DESC, rowid DESC "
           "LIMIT ?2)")
        .Bind(profileId, kReconnectTokensKept)
        .Run();
    return token;
}

bool SessionStore::CheckReconnectToken(const std::string& profileId, const std::string& token) {
    if (token.empty() || token.size() > 256) return false;
    Statement statement = _db.Prepare("SELECT profile_id FROM reconnect_tokens WHERE token_hash = ?");
    statement.Bind(crypto::Sha256Hex(token));
    // The token must belong to the named profile; a valid token of another profile fails.
    return statement.Step() && statement.Text(0) == profileId;
}

}  // namespace server
