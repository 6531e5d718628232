#pragma once
// One prepared SQLite statement. Values are only ever bound, never spliced
// into the SQL text. A statement comes from Database::Prepare (cached per SQL
// text) and is reset with its bindings cleared when the handle is released.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// A blob to bind, as opposed to text.
struct Blob {
    std::string_view bytes;
};

class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* statement) : _db(db), _statement(statement) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    ~Statement();

    template <class... Args>
    Statement& Bind(const Args&... args) {
        int index = 1;
        (BindOne(index++, args), ...);
        return *this;
    }

    // True while a row is ready; false once the statement is done.
    bool Step();
    // Runs to the end; the number of rows changed.
    int Run();

    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    std::string BlobAt(int column) const;
    bool IsNull(int column) const;

private:
    void BindOne(int index, std::int64_t value);
    void BindOne(int index, int value) { BindOne(index, static_cast<std::int64_t>(value)); }
    void BindOne(int index, bool value) { BindOne(index, static_cast<std::int64_t>(value ? 1 : 0)); }
    void BindOne(int index, double value);
    void BindOne(int index, std::string_view value);
    void BindOne(int index, const std::string& value) { BindOne(index, std::string_view(value)); }
    void BindOne(int index, const char* value) { BindOne(index, std::string_view(value)); }
    void BindOne(int index, const Blob& value);
    void BindOne(int index, std::nullopt_t);
    void BindOne(int index, const std::optional<std::int64_t>& value) {
        if (value) BindOne(index, *value); else BindOne(index, std::nullopt);
    }
    void BindOne(int index, const std::optional<std::string>& value) {
        if (value) BindOne(index, std::string_view(*value)); else BindOne(index, std::nullopt);
    }

    sqlite3* _db;
    sqlite3_stmt* _statement;
};

}  // namespace server
