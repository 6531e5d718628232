#pragma once
// Thin owners of an SQLite connection and its prepared statements for the
// stores of this module. Values always travel as bound parameters.

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::storage::detail {

class SqliteDatabase {
public:
    // Opens or creates `file`; `what` names the store in error messages.
    SqliteDatabase(const std::filesystem::path& file, std::string what);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void Execute(const char* sql);
    // Ends an open transaction without its changes; never throws.
    void Rollback() noexcept;
    sqlite3* Handle() const { return _db; }
    // The file was a database in WAL mode when it was opened.
    bool OpenedInWal() const { return _wal; }
    // Throws StorageError "<what> <file>: cannot <action>: <sqlite's message>".
    [[noreturn]] void Fail(std::string_view action) const;
    // `code`: the SQLite result that failed (-1: the connection's last one).
    [[noreturn]] void Fail(std::string_view action, std::string_view message, int code = -1) const;

private:
    std::filesystem::path _file;
    std::string _what;
    sqlite3* _db = nullptr;
    bool _wal = false;
};

class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void Bind(int index, std::string_view text);
    // Binds without a copy: `text` must stay unchanged until Reset.
    void BindView(int index, std::string_view text);
    // Runs one step: true while a row is available. Throws on failure.
    bool Step();
    std::string ColumnText(int column) const;
    // Ready for the next use: reset and bindings cleared.
    void Reset();
    // Step until done, then Reset.
    void Run();

private:
    SqliteDatabase& _db;
    sqlite3_stmt* _statement = nullptr;
};

// Rolls back an open transaction unless Commit() ran.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    void Commit();

private:
    SqliteDatabase& _db;
    bool _open = true;
};

}  // namespace platform::storage::detail
