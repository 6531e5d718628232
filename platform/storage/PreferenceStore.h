#pragma once
// The device's preference store: text values under text keys in an SQLite
// file of the data folder (by default "prefs.sqlite").
//
// Protocol: main thread only. Reads see every write made so far. Writes are
// kept in memory until Save(), which commits them in one transaction (WAL
// journal, full sync), so a crash loses at most the writes since the last
// Save() and never a part of one Save(). A failed Save() throws and keeps the
// unsaved writes for the next try. The destructor saves what is left, as the
// host does on quit, and logs (without values) if that fails.
// Integers and floats are stored as their text; a value that does not read
// as the asked type gives the caller's fallback.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

namespace detail {
class SqliteDatabase;
class SqliteStatement;
}  // namespace detail

class PreferenceStore {
public:
    static constexpr std::string_view DefaultFileName = "prefs.sqlite";

    // Opens or creates the store (and its folder). Throws StorageError naming
    // the file when it cannot be opened or is not a preference store; the
    // file is then left as it was.
    explicit PreferenceStore(const std::filesystem::path& file);
    // The same, but a file that is no readable database is first moved aside
    // (SetAsideDamagedStore, logged in one line naming the kept file) and a
    // fresh store is made in its place. Other failures throw as above.
    static std::unique_ptr<PreferenceStore> OpenOrStartFresh(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // The stored text without a copy, nullptr when the key is absent; valid
    // until that key is written or deleted (or DeleteAll).
    const std::string* Find(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the writes since the last Save() atomically and durably.
    void Save();
    bool HasUnsavedChanges() const { return _clearAll || !_pending.empty(); }
    const std::filesystem::path& File() const { return _file; }

private:
    // The statements of Save, prepared on its first use (most opens only read).
    void PrepareWrites();

    std::filesystem::path _file;
    std::unique_ptr<detail::SqliteDatabase> _db;
    std::unique_ptr<detail::SqliteStatement> _upsert;
    std::unique_ptr<detail::SqliteStatement> _delete;
    std::unique_ptr<detail::SqliteStatement> _deleteAll;
    std::map<std::string, std::string, std::less<>> _values;  // what reads see, unsaved writes included
    // Keys written since the last Save (true) or deleted (false); a written
    // key's value is the one in _values.
    std::map<std::string, bool, std::less<>> _pending;
    bool _clearAll = false;
};

}  // namespace platform::storage
