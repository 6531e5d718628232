/*
 * Wraps SQLite's connection, statements and transactions in objects that release what they hold
 * and turn failures into StorageError. The database looks at the file's first bytes itself before
 * SQLite opens it. Statements and transactions refer to their database and must not outlive it.
 * Errors go through SqliteDatabase::Fail, which adds the store's description and path and sorts
 * the result code into a kind.
 */
#include "platform/storage/detail/Sqlite.h"

#include "platform/storage/StorageError.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform::storage::detail {

namespace {

StorageFailure FailureOf(sqlite3* db, int result) {
    // Extended codes keep the primary code in the low byte: 778, a failed write, masks to 10,
    // SQLITE_IOERR.
    switch (result & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return StorageFailure::NotADatabase;
        case SQLITE_READONLY:
            return StorageFailure::ReadOnly;
        case SQLITE_FULL:
            return StorageFailure::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StorageFailure::Busy;
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return StorageFailure::NoAccess;
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR: {
            const StorageFailure kind = FailureOfErrno(db != nullptr ? sqlite3_system_errno(db) : 0);
            // These two codes say little by themselves, so the system's errno decides. Where it is
            // not telling, a failed open counts as NoAccess and an I/O error stays Other.
            return kind != StorageFailure::Other || (result & 0xff) == SQLITE_IOERR ? kind : StorageFailure::NoAccess;
        }
        default:
            return StorageFailure::Other;
    }
}

enum class FileHead { Missing, Foreign, Rollback, Wal };

// What the first bytes of `file` say. A file that exists but does not start
// as every SQLite database does is refused before SQLite may touch it or its
// journal; bytes 18 and 19 are 2 in a database in WAL mode.
FileHead ReadHead(const std::filesystem::path& file) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return FileHead::Missing;
    unsigned char head[20] = {};
    std::size_t read = 0;
    // read may return fewer bytes than asked or be interrupted, so it repeats until the buffer is
    // full or the file ends.
    while (read < sizeof head) {
        const ::ssize_t got = ::read(in, head + read, sizeof head - read);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        read += static_cast<std::size_t>(got);
    }
    ::close(in);
    if (read == 0) return FileHead::Missing;  // empty (or unreadable): SQLite decides
    // Comparing all 16 bytes includes the closing NUL, so a longer word in its place does not
    // match.
    if (read < sizeof kMagic || std::memcmp(head, kMagic, sizeof kMagic) != 0) return FileHead::Foreign;
    // A file of 16 to 19 bytes has the right start but no mode bytes; it counts as Rollback and is
    // left to SQLite to judge.
    return read == sizeof head && head[18] == 2 && head[19] == 2 ? FileHead::Wal : FileHead::Rollback;
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, std::string what)
    : _file(file), _what(std::move(what)) {
    const FileHead head = ReadHead(file);
    _wal = head == FileHead::Wal;
    if (head == FileHead::Foreign) {
        throw StorageError(_what + " " + _file.string() + ": cannot open: the file is not a database",
                           StorageFailure::NotADatabase);
    }
    // NOMUTEX drops the connection's own mutex, so two threads must not use it at the same time.
    int result = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
    if (result != SQLITE_OK) {
        // SQLite normally hands back a connection even when opening fails, and it must be closed;
        // the pointer is null only when there was no memory for one.
        std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(result);
        const StorageFailure kind = FailureOf(_db, _db ? sqlite3_extended_errcode(_db) : result);
        sqlite3_close(_db);
        _db = nullptr;
        throw StorageError(_what + " " + _file.string() + ": cannot open: " + message, kind);
    }
    sqlite3_extended_result_codes(_db, 1);
    // Waits up to two seconds for another connection's lock before reporting busy.
    sqlite3_busy_timeout(_db, 2000);
    // SQLite opens a file it may not write read-only without a word; every
    // save would then fail.
    if (sqlite3_db_readonly(_db, "main") == 1) {
        // Closed by hand, as the destructor does not run when the constructor throws.
        sqlite3_close(_db);
        _db = nullptr;
        throw StorageError(_what + " " + _file.string() + ": cannot open: the file is read-only",
                           StorageFailure::ReadOnly);
    }
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(_db); }

void SqliteDatabase::Execute(const char* sql) {
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("run \"" + std::string(sql) + "\"");
}

void SqliteDatabase::Rollback() noexcept {
    // Autocommit is off only inside a transaction. Some errors make SQLite roll back by itself,
    // and a second ROLLBACK would then fail.
    if (sqlite3_get_autocommit(_db) == 0) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Reads the connection's latest error, so no other call on the connection may come in between.
void SqliteDatabase::Fail(std::string_view action) const { Fail(action, sqlite3_errmsg(_db)); }

void SqliteDatabase::Fail(std::string_view action, std::string_view message, int code) const {
    throw StorageError(_what + " " + _file.string() + ": cannot " + std::string(action) + ": " + std::string(message),
                       FailureOf(_db, code >= 0 ? code : sqlite3_extended_errcode(_db)));
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) : _db(db) {
    if (sqlite3_prepare_v3(db.Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &_statement, nullptr) != SQLITE_OK) {
        db.Fail("prepare a statement");
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

void SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end after this call.
    if (sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK) {
        _db.Fail("bind a value");
    }
}

void SqliteStatement::BindView(int index, std::string_view text) {
    // SQLITE_STATIC makes no copy: the text must stay alive and unchanged until Reset or a new
    // bind.
    if (sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) {
        _db.Fail("bind a value");
    }
}

bool SqliteStatement::Step() {
    int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // Message and code are taken before the cleanup, which may change the connection's error
    // state. The statement is then ready for use again even though this throws.
    std::string message = sqlite3_errmsg(_db.Handle());
    const int code = sqlite3_extended_errcode(_db.Handle());
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
    // sqlite3_sql gives the text with its placeholders, such as ?1, so no bound value gets into
    // the message.
    _db.Fail("run \"" + std::string(sqlite3_sql(_statement)) + "\"", message, code);
}

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its size, since fetching may convert the value and change its
    // length. A NULL column gives an empty string.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    int size = sqlite3_column_bytes(_statement, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

void SqliteStatement::Reset() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

void SqliteStatement::Run() {
    // Rows are passed over. If Step throws, it has already reset the statement.
    while (Step()) {
    }
    Reset();
}

// IMMEDIATE takes the write lock at once, so a busy database shows here and not halfway through
// the writes.
SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : _db(db) { _db.Execute("BEGIN IMMEDIATE"); }

SqliteTransaction::~SqliteTransaction() {
    // The result is ignored, as a destructor has no way to report it.
    if (_open) sqlite3_exec(_db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
    _db.Execute("COMMIT");
    // Reached only if COMMIT succeeded; after a failed one _open stays set and the destructor
    // rolls back.
    _open = false;
}

}  // namespace platform::storage::detail
