/*
 * Holds the SQL that builds the server's tables and brings a database file up to the newest
 * version. One ordered list of steps drives it: the list's length is the newest version, and a
 * step's index is the version it starts from. Migrate walks that list from the file's version to
 * the end, and each step commits together with its new version number. A step that fails therefore
 * leaves the file at the last version that was completed, and the next open can go on from there.
 */
#include "server/storage/Schema.h"

#include "server/storage/Database.h"

namespace server {

// The list is built on the first call and shared by later ones. Deleting a row of profiles also
// deletes the rows that reference it with ON DELETE CASCADE, such as those in sessions and files.
// Tables such as messages, group_members and receipt_checks hold a profile id without a reference,
// so that delete alone leaves their rows in place. The AUTOINCREMENT seq columns give insertion
// order and do not reuse a number. Many profiles may have a NULL anonymous_hash at once, because
// SQLite treats NULLs as distinct under UNIQUE.
const std::vector<std::string>& Schema::Migrations() {
    // Index i brings a file from version i to version i + 1. Never edit a
    // shipped step: add a new one.
    static const std::vector<std::string> migrations = {
        R"sql(
CREATE TABLE profiles (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '',
    picture_url TEXT NOT NULL DEFAULT '',
    anonymous_hash TEXT UNIQUE,
    country TEXT NOT NULL DEFAULT '',
    language TEXT NOT NULL DEFAULT '',
    time_zone REAL NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL,
    last_login INTEGER NOT NULL,
    previous_login INTEGER NOT NULL
);
CREATE TABLE statistics (
    profile_id TEXT NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (profile_id, name)
);
CREATE TABLE identities (
    auth_type TEXT NOT NULL,
    external_id TEXT NOT NULL,
    profile_id TEXT NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    PRIMARY KEY (auth_type, external_id)
);
CREATE INDEX identities_by_profile ON identities(profile_id);
CREATE TABLE provider_tokens (
    auth_type TEXT NOT NULL,
    external_id TEXT NOT NULL,
    token_hash TEXT NOT NULL,
    PRIMARY KEY (auth_type, external_id)
);
CREATE TABLE sessions (
    token_hash TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL,
    last_used INTEGER NOT NULL
);
CREATE TABLE reconnect_tokens (
    token_hash TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL
);
CREATE TABLE proven_conflicts (
    profile_id TEXT NOT NULL,
    auth_type TEXT NOT NULL,
    external_id TEXT NOT NULL,
    proven_at INTEGER NOT NULL,
    PRIMARY KEY (profile_id, auth_type, external_id)
);
CREATE TABLE entities (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    type TEXT NOT NULL,
    data TEXT NOT NULL,
    acl TEXT NOT NULL,
    version INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL
);
CREATE INDEX entities_by_owner ON entities(profile_id, type, created_at);
CREATE TABLE files (
    profile_id TEXT NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    cloud_path TEXT NOT NULL,
    file_name TEXT NOT NULL,
    content BLOB NOT NULL,
    shareable INTEGER NOT NULL,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (profile_id, cloud_path, file_name)
);
CREATE TABLE leaderboards (
    id TEXT PRIMARY KEY,
    kind TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE TABLE leaderboard_scores (
    board_id TEXT NOT NULL REFERENCES leaderboards(id) ON DELETE CASCADE,
    entry_id TEXT NOT NULL,
    score INTEGER NOT NULL,
    data TEXT NOT NULL,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (board_id, entry_id)
);
CREATE INDEX leaderboard_rank ON leaderboard_scores(board_id, score DESC, updated_at);
CREATE TABLE clan_credits (
    profile_id TEXT NOT NULL,
    target TEXT NOT NULL,
    level INTEGER NOT NULL,
    PRIMARY KEY (profile_id, target)
);
CREATE TABLE groups (
    id TEXT PRIMARY KEY,
    owner_id TEXT NOT NULL,
    name TEXT NOT NULL,
    is_open INTEGER NOT NULL,
    language TEXT NOT NULL,
    country TEXT NOT NULL,
    city TEXT NOT NULL,
    min_level INTEGER NOT NULL,
    description TEXT NOT NULL,
    score INTEGER NOT NULL DEFAULT 0,
    ban_list TEXT NOT NULL DEFAULT '[]',
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL
);
CREATE TABLE group_members (
    group_id TEXT NOT NULL REFERENCES groups(id) ON DELETE CASCADE,
    profile_id TEXT NOT NULL,
    role TEXT NOT NULL,
    attributes TEXT NOT NULL,
    joined_level INTEGER NOT NULL,
    joined_at INTEGER NOT NULL,
    PRIMARY KEY (group_id, profile_id)
);
CREATE INDEX group_members_by_profile ON group_members(profile_id);
CREATE TABLE join_requests (
    group_id TEXT NOT NULL REFERENCES groups(id) ON DELETE CASCADE,
    profile_id TEXT NOT NULL,
    status TEXT NOT NULL,
    attributes TEXT NOT NULL,
    requested_at INTEGER NOT NULL,
    PRIMARY KEY (group_id, profile_id)
);
CREATE TABLE chat_messages (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    channel_id TEXT NOT NULL,
    msg_id TEXT NOT NULL UNIQUE,
    author_id TEXT NOT NULL,
    author_name TEXT NOT NULL,
    date INTEGER NOT NULL,
    content TEXT NOT NULL,
    version INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX chat_by_channel ON chat_messages(channel_id, seq);
CREATE TABLE messages (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    msg_id TEXT NOT NULL UNIQUE,
    to_profile TEXT NOT NULL,
    from_profile TEXT NOT NULL,
    from_name TEXT NOT NULL,
    content TEXT NOT NULL,
    content_type INTEGER,
    sent_at INTEGER NOT NULL,
    read INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX messages_by_box ON messages(to_profile, read, content_type, seq);
CREATE TABLE server_mail (
    id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    user_team TEXT NOT NULL,
    data TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE TABLE outbox (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    source TEXT NOT NULL,
    sender TEXT NOT NULL,
    subject TEXT NOT NULL,
    body TEXT NOT NULL,
    extra TEXT NOT NULL DEFAULT '',
    stored_at INTEGER NOT NULL
);
CREATE TABLE web_accounts (
    login TEXT PRIMARY KEY,
    password_hash TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL,
    language TEXT NOT NULL DEFAULT '',
    save_data TEXT NOT NULL DEFAULT '',
    save_migrated INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE TABLE web_identities (
    auth_type TEXT NOT NULL,
    external_id TEXT NOT NULL,
    login TEXT NOT NULL REFERENCES web_accounts(login) ON DELETE CASCADE,
    PRIMARY KEY (auth_type, external_id)
);
CREATE TABLE web_tokens (
    token_hash TEXT PRIMARY KEY,
    login TEXT NOT NULL REFERENCES web_accounts(login) ON DELETE CASCADE,
    created_at INTEGER NOT NULL
);
CREATE TABLE web_mail (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    mail_id TEXT NOT NULL UNIQUE,
    login TEXT NOT NULL,
    data TEXT NOT NULL,
    taken INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE reports (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    session_guid TEXT NOT NULL,
    kind TEXT NOT NULL,
    fields TEXT NOT NULL,
    stored_at INTEGER NOT NULL
);
CREATE INDEX reports_by_session ON reports(session_guid, seq);
)sql",
        R"sql(
CREATE TABLE store_accounts (
    id TEXT PRIMARY KEY,
    token_hash TEXT NOT NULL UNIQUE,
    country TEXT NOT NULL DEFAULT 'US',
    created_at INTEGER NOT NULL
);
CREATE TABLE store_registrations (
    account_id TEXT NOT NULL REFERENCES store_accounts(id) ON DELETE CASCADE,
    app TEXT NOT NULL,
    store_id TEXT NOT NULL,
    product_id TEXT NOT NULL,
    kind TEXT NOT NULL,
    PRIMARY KEY (account_id, app, store_id)
);
CREATE TABLE store_purchases (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    order_id TEXT NOT NULL UNIQUE,
    account_id TEXT NOT NULL REFERENCES store_accounts(id) ON DELETE CASCADE,
    app TEXT NOT NULL,
    store_id TEXT NOT NULL,
    state TEXT NOT NULL,
    price_micros INTEGER NOT NULL,
    currency TEXT NOT NULL,
    purchase_time INTEGER NOT NULL,
    receipt TEXT NOT NULL DEFAULT '',
    signature TEXT NOT NULL DEFAULT '',
    consumed_at INTEGER
);
CREATE INDEX store_purchases_by_account ON store_purchases(account_id, state, seq);
CREATE TABLE receipt_checks (
    order_id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL,
    store_id TEXT NOT NULL,
    checks INTEGER NOT NULL,
    first_checked_at INTEGER NOT NULL
);
)sql",
        R"sql(
CREATE TABLE support_issues (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    issue_id TEXT NOT NULL UNIQUE,
    profile_id TEXT NOT NULL,
    title TEXT NOT NULL,
    message_body TEXT NOT NULL,
    platform_id TEXT NOT NULL,
    identifier TEXT NOT NULL,
    custom_fields TEXT NOT NULL,
    fields TEXT NOT NULL,
    authorization_scheme TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX support_issues_by_profile ON support_issues(profile_id, seq);
)sql",
    };
    // The list is static and lives until the program ends, so a caller may hold on to the
    // reference.
    return migrations;
}

// The step at index i ends at version i + 1, so the last step ends at the list's size: three steps
// make version 3. Appending a step raises the number with no constant to update.
int Schema::Latest() { return static_cast<int>(Migrations().size()); }

void Schema::Migrate(Database& db, int currentVersion) {
    // This has to come before the loop. A file at version 4 with Latest() at 3 would simply skip
    // the loop, and the server would go on with tables it does not know.
    if (currentVersion > Latest()) {
        throw DatabaseError("the database has schema version " + std::to_string(currentVersion) +
                            ", newer than this server's " + std::to_string(Latest()));
    }
    // A file at version 1 runs the steps at index 1 and 2 and ends at 3. If the second of these
    // throws, the file stays at 2 and the next run starts with index 2.
    for (int version = currentVersion; version < Latest(); ++version) {
        // Declared inside the loop so that each step gets its own transaction. When Execute
        // throws, the object is destroyed without Commit and the step's tables are rolled back,
        // since SQLite's schema changes are transactional.
        Database::Transaction transaction(db);
        // A step's text holds several statements, so Execute has to run the whole text and not
        // just its first statement.
        db.Execute(Migrations()[static_cast<std::size_t>(version)]);
        db.Execute("PRAGMA user_version = " + std::to_string(version + 1));
        transaction.Commit();
    }
}

}  // namespace server
