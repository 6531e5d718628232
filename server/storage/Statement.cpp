/*
 * Wraps SQLite's bind, step and column calls and turns their failures into DatabaseError. A caller
 * binds values, steps through the rows and reads columns from the current row; destroying the
 * handle resets the statement for its next user.
 */
#include "server/storage/Statement.h"

#include "server/storage/Database.h"

#include <sqlite3.h>

namespace server {

namespace {

[[noreturn]] void Fail(sqlite3* db, const char* what) {
    // The message belongs to the connection's latest call, so it is read before anything else uses
    // the connection.
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

Statement::Statement(Statement&& other) noexcept : _db(other._db), _statement(other._statement) {
    // The moved-from handle must not reset a statement that the new handle is using.
    other._statement = nullptr;
}

Statement::~Statement() {
    if (_statement == nullptr) return;
    // Reset but not finalized: the compiled statement stays in the Database's cache.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

void Statement::BindOne(int index, std::int64_t value) {
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) Fail(_db, "bind");
}

void Statement::BindOne(int index, double value) {
    if (sqlite3_bind_double(_statement, index, value) != SQLITE_OK) Fail(_db, "bind");
}

void Statement::BindOne(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may be a temporary.
    if (sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        Fail(_db, "bind");
    }
}

void Statement::BindOne(int index, const Blob& value) {
    if (sqlite3_bind_blob64(_statement, index, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail(_db, "bind");
    }
}

void Statement::BindOne(int index, std::nullopt_t) {
    if (sqlite3_bind_null(_statement, index) != SQLITE_OK) Fail(_db, "bind");
}

bool Statement::Step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(_db, "step");
}

int Statement::Run() {
    while (Step()) {
    }
    // SQLite keeps the count of the last INSERT, UPDATE or DELETE, so it means nothing after a
    // SELECT.
    return sqlite3_changes(_db);
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(_statement, column); }
double Statement::Real(int column) const { return sqlite3_column_double(_statement, column); }
bool Statement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(_statement, column);
    // NULL reads as an empty string; IsNull tells the two apart.
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
}

std::string Statement::BlobAt(int column) const {
    const void* bytes = sqlite3_column_blob(_statement, column);
    if (bytes == nullptr) return {};
    return std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
}

}  // namespace server
