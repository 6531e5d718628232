#pragma once
// The server's SQLite database: WAL journal, foreign keys on, a versioned
// schema (Schema.h) migrated at open. One connection, used by one thread at a
// time: every request takes Lock() for the whole of its handling, which is
// what serialises the database and the services' other shared state.

#include "server/storage/Statement.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Database {
public:
    // Opens (or creates) the file and brings its schema up to date.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(_mutex); }

    // A statement for this SQL text, compiled once and kept.
    Statement Prepare(const std::string& sql);
    // Runs SQL without parameters (schema changes, pragmas).
    void Execute(const std::string& sql);

    int SchemaVersion() const { return _schemaVersion; }
    std::int64_t LastInsertId() const;

    // BEGIN IMMEDIATE ... COMMIT; rolled back when left by an exception.
    class Transaction {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        void Commit();

    private:
        Database& _db;
        bool _done = false;
    };

private:
    friend class Statement;
    sqlite3* _db = nullptr;
    std::mutex _mutex;
    std::unordered_map<std::string, sqlite3_stmt*> _cache;
    int _schemaVersion = 0;
};

}  // namespace server
