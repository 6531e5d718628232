/*
 * Opens one SQLite connection, sets it up, migrates the schema and then serves statements from a
 * cache keyed by SQL text. The cache owns the prepared statements, so what Prepare returns must
 * not be used after the Database is gone. The connection has no mutex of its own, so callers must
 * keep threads apart.
 */
#include "server/storage/Database.h"

#include "server/storage/Schema.h"

#include <sqlite3.h>

namespace server {

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle to close; the message belongs to it and is copied
        // first.
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw DatabaseError("cannot open database " + file.string() + ": " + message);
    }
    try {
        sqlite3_busy_timeout(_db, 5000);
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        Execute("PRAGMA foreign_keys=ON");
        int version = 0;
        {
            Statement statement = Prepare("PRAGMA user_version");
            if (statement.Step()) version = static_cast<int>(statement.Int(0));
        }
        Schema::Migrate(*this, version);
        Statement statement = Prepare("PRAGMA user_version");
        if (statement.Step()) _schemaVersion = static_cast<int>(statement.Int(0));
    } catch (...) {
        // The destructor does not run when the constructor throws. Statements go first, as
        // sqlite3_close refuses while one is open.
        for (auto& [sql, cached] : _cache) sqlite3_finalize(cached);
        _cache.clear();
        sqlite3_close(_db);
        _db = nullptr;
        throw;
    }
}

Database::~Database() {
    for (auto& [sql, statement] : _cache) sqlite3_finalize(statement);
    if (_db != nullptr) sqlite3_close(_db);
}

// Equal text shares one sqlite3_stmt, so two Statements of the same SQL must not be in use
// together.
Statement Database::Prepare(const std::string& sql) {
    auto it = _cache.find(sql);
    if (it == _cache.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(_db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK) {
            throw DatabaseError("prepare: " + std::string(sqlite3_errmsg(_db)));
        }
        it = _cache.emplace(sql, statement).first;
    }
    return Statement(_db, it->second);
}

void Database::Execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError("execute: " + message);
    }
}

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(_db); }

// IMMEDIATE takes the write lock now, waiting up to the 5-second busy time-out, not at the first
// write.
Database::Transaction::Transaction(Database& db) : _db(db) { _db.Execute("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
    if (_done) return;
    try {
        _db.Execute("ROLLBACK");
    } catch (...) {
    }
}

void Database::Transaction::Commit() {
    _db.Execute("COMMIT");
    // Reached only when COMMIT succeeds; after a failed one the destructor rolls back.
    _done = true;
}

}  // namespace server
