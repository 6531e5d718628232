/*
 * Holds the preferences in memory and writes changes back to SQLite in batches. The constructor
 * loads the whole table into _values, which answers the reads. Setters and DeleteKey change
 * _values and note the key in _pending, while DeleteAll raises _clearAll. Save turns these notes
 * into one transaction and forgets them only after the commit. Numbers travel through the string
 * calls as text and so follow the same path.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/log/Debug.h"
#include "platform/storage/DamagedStore.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/detail/Sqlite.h"

#include <charconv>
#include <exception>

namespace platform::storage {

namespace {

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12abc", " 12" and "" are refused, as is a value out of
    // range for T. "1.5" is no int, because parsing stops at the point.
    if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// to_chars without a precision writes the shortest text that reads back as the same value,
// whatever the locale. 2.0f becomes "2", which GetInt can read as well.
template <typename T>
std::string FormatNumber(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : _file(file) {
    if (_file.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(_file.parent_path(), error);
        if (error) throw StorageError("preference store " + _file.string() + ": cannot create its folder: " +
                                      error.message());
    }
    _db = std::make_unique<detail::SqliteDatabase>(_file, "preference store");
    // The schema is read before anything may write, so a damaged file is
    // found untouched. The reads share one transaction: in WAL mode each
    // statement outside one takes and drops the read lock on its own.
    bool hasTable = false;
    // A plain BEGIN takes no write lock, so opening a store only to read it does not compete for
    // one.
    _db->Execute("BEGIN");
    try {
        {
            // The inner scope finalizes the probe before the transaction ends.
            detail::SqliteStatement probe(*_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
            hasTable = probe.Step();
        }
        if (hasTable) {
            // Key order: each row goes at the end of the map.
            detail::SqliteStatement all(*_db, "SELECT key, value FROM prefs ORDER BY key");
            while (all.Step()) _values.emplace_hint(_values.end(), all.ColumnText(0), all.ColumnText(1));
        }
        _db->Execute("COMMIT");
    } catch (...) {
        _db->Rollback();
        throw;
    }
    // A store opened before needs neither its journal mode nor its table set
    // again; the synchronous setting is the connection's own (and cannot
    // change inside a transaction).
    _db->Execute("PRAGMA synchronous=FULL");
    // SQLite cannot switch into WAL inside a transaction, so this waits until after the COMMIT.
    if (!_db->OpenedInWal()) _db->Execute("PRAGMA journal_mode=WAL");
    if (!hasTable) {
        _db->Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
    }
}

void PreferenceStore::PrepareWrites() {
    if (_upsert) return;
    _upsert = std::make_unique<detail::SqliteStatement>(
        *_db, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    _delete = std::make_unique<detail::SqliteStatement>(*_db, "DELETE FROM prefs WHERE key = ?1");
    _deleteAll = std::make_unique<detail::SqliteStatement>(*_db, "DELETE FROM prefs");
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenOrStartFresh(const std::filesystem::path& file) {
    try {
        return std::make_unique<PreferenceStore>(file);
    } catch (const StorageError& error) {
        // Only a file that is no database is moved; a busy or unreadable one may still hold good
        // preferences.
        if (error.Kind() != StorageFailure::NotADatabase) throw;
    }
    const std::filesystem::path kept = SetAsideDamagedStore(file);
    platform::log::Debug::LogWarning("[Storage] " + file.string() + " is not a readable preference store; it is kept as " +
                                     kept.string() + " and a fresh store is started");
    return std::make_unique<PreferenceStore>(file);
}

// An exception leaving a destructor would end the process, so a failed save is logged instead.
// With nothing unsaved, Save returns at once.
PreferenceStore::~PreferenceStore() {
    try {
        Save();
    } catch (const std::exception& error) {
        platform::log::Debug::LogError("[Storage] Unsaved preferences lost: " + std::string(error.what()));
    }
}

const std::string* PreferenceStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

bool PreferenceStore::Has(std::string_view key) const { return Find(key) != nullptr; }

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find(key);
    return value ? *value : std::string(fallback);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // An unchanged value is no write: a save that changes nothing commits nothing.
    auto it = _values.find(key);
    if (it != _values.end()) {
        // An equal value is either in the file already or noted in _pending, so nothing has to be
        // added.
        if (it->second == value) return;
        it->second.assign(value);  // in place: a profile's text keeps its buffer
    } else {
        _values.emplace(std::string(key), std::string(value));
    }
    // Only the fact of a write is noted, not its text, so ten writes to one key cost a single row
    // at the next save. A noted deletion turns back into a write here.
    auto pending = _pending.find(key);
    if (pending != _pending.end()) {
        pending->second = true;
    } else {
        _pending.emplace(std::string(key), true);
    }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const std::string* value = Find(key);
    if (!value) return fallback;
    return ParseNumber<int>(*value).value_or(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) { SetString(key, FormatNumber(value)); }

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const std::string* value = Find(key);
    if (!value) return fallback;
    return ParseNumber<float>(*value).value_or(fallback);
}

void PreferenceStore::SetFloat(std::string_view key, float value) { SetString(key, FormatNumber(value)); }

void PreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
    // Noted even if the key was absent; the DELETE then matches no row. The note also replaces an
    // earlier unsaved write of the key.
    _pending.insert_or_assign(std::string(key), false);
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    // Earlier notes are pointless once the table is emptied. Writes made after this call are noted
    // anew and survive.
    _pending.clear();
    _clearAll = true;
}

// If anything throws, _pending and _clearAll stay as they were, and the next call tries the same
// changes again.
void PreferenceStore::Save() {
    if (!HasUnsavedChanges()) return;
    PrepareWrites();
    detail::SqliteTransaction transaction(*_db);
    try {
        // Must run before the single keys: after DeleteAll and SetInt("a", 1) the table is emptied
        // first and then receives "a". The other order would lose it.
        if (_clearAll) _deleteAll->Run();
        for (const auto& [key, written] : _pending) {
            if (written) {
                // Both texts stay as they are until the statement is reset.
                _upsert->BindView(1, key);
                // The lookup cannot miss: a key is marked true only when it is in _values, and
                // both ways of removing it change or drop the mark.
                _upsert->BindView(2, _values.find(key)->second);
                _upsert->Run();
            } else {
                _delete->Bind(1, key);
                _delete->Run();
            }
        }
        transaction.Commit();
    } catch (...) {
        // The bound views point into the maps, whose texts may change before the next save, so
        // they are let go here. This also ends the statements before the transaction's destructor
        // rolls back.
        _upsert->Reset();
        _delete->Reset();
        throw;
    }
    _pending.clear();
    _clearAll = false;
}

}  // namespace platform::storage
