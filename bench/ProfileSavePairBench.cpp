// The profile's save and load against raw SQLite doing the same storage
// work. The profile holds a text under every key of the key table and
// per-level entries, 303 keys in all, as after a long time of play.
// - Save: PrefsSaveManager::Save(true) with one value changed, against one
//   prepared upsert of the same stored bytes as one row in its own
//   transaction, on a file with the same journal and sync settings.
// - Load from the file: the preference store opened and the manager made,
//   against opening the same file with sqlite3 and selecting the profile row.
// - Save without the sync: the same pair on SQLite's default file system
//   with its sync made a no-op for both sides, so the CPU difference is the
//   work ours adds, not the kernel's flush.
// - Load on an open store: the manager made (no peer; the goal is absolute).

#include "BenchAllocations.h"
#include "PairRatio.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "save/PrefsSaveManager.h"
#include "save/PrefsTextSaveStorage.h"
#include "save/SaveSignals.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using bench_pairs::PairTimer;

// Works through the key table and gives each key a text that fits its declared type, then fills up
// with per-level entries.
save::TextKeyValueStorage::Map FullProfileMap() {
    save::PrefsTextSaveStorage profile(save::NumberCulture::Invariant());
    // Stands in for each type without a branch of its own, and for the longer per-level entries.
    const std::string record = R"({"Level":12,"Time":95.5,"Name":"a record of a later subsystem","Flags":[1,2,3]})";
    for (const auto& info : save::ProfileKeys()) {
        std::string key = save::KeyText(info.Key, 12);
        if (info.Kind == save::ProfileKeyKind::IdFlag || info.Kind == save::ProfileKeyKind::IdValue ||
            info.Kind == save::ProfileKeyKind::IdCounter) {
            // These kinds get an id after the key's text; one fixed id gives each of them one
            // entry.
            key += "some_id";
        }
        if (info.Type == "bool" || info.Type == "std::int32_t") {
            profile.Data.SetText(key, "12");
        } else if (info.Type == "ELevelType" || info.Type == "EconomyGroup" || info.Type == "GameState") {
            // Keeps what follows the first "::" of the default, so A::B is stored as B. The table
            // must write these defaults with that qualifier.
            profile.Data.SetText(key, std::string(info.Default.substr(info.Default.find("::") + 2)));
        } else if (info.Type == "std::vector<std::string>") {
            // The two list types must be tested before the search for "string" further down: their
            // names contain that word too, and they would get a plain text instead of JSON.
            profile.Data.SetText(key, R"({"Value":["one id","another id"]})");
        } else if (info.Type == "List<std::string>") {
            profile.Data.SetText(key, R"({"$type":"List<string>","$value":["one id","another id"]})");
        } else if (info.Type == "double" || info.Type == "float") {
            profile.Data.SetText(key, "3912345678.123456");
        } else if (info.Type.find("string") != std::string_view::npos) {
            // The accented letters take two bytes each in UTF-8, so the text is longer in bytes
            // than in characters.
            profile.Data.SetText(key, "a text value of some length, ünïcödé");
        } else {
            profile.Data.SetText(key, record);
        }
    }
    // Per-level entries, as a long game gathers them, up to 303 keys.
    for (int level = 1; profile.Data.Storage.size() < 303; ++level) {
        // Odd levels add a short counter and even ones a long record. The loop watches the size of
        // the map and not the level, so a key that is already there does not count; a table of 303
        // keys or more gets nothing added.
        if (level % 2 == 1) {
            profile.Data.SetText("lvl_fail_count_" + std::to_string(level), "3");
        } else {
            profile.Data.SetText("level_tutorial_step_" + std::to_string(level), record);
        }
    }
    return profile.Data.Storage;
}

struct Quiet : platform::log::ILogHandler {
    void LogFormat(platform::log::LogType, std::string_view, std::string_view) override {}
    void LogException(const std::exception&, std::string_view) override {}
};

// A data folder of its own with a saved full profile; the log is dropped.
class SavedProfile {
public:
    // The process id in the name keeps two runs at the same time out of each other's files.
    SavedProfile()
        : _folder(std::filesystem::temp_directory_path() / ("profile_pair_bench_" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id may have left, so the store starts
        // empty.
        std::filesystem::remove_all(_folder);
        _folders = std::make_unique<platform::storage::DataFolder>(_folder, _folder);
        // Both signals are declared before the manager is made on this bus.
        _bus.DeclareSignal<save::SaveSignal>();
        _bus.DeclareSignal<save::PostSaveSignal>();
        OpenStore();
        MakeManager();
        // The map is put in place directly and then saved once, so the file holds the full profile
        // before a benchmark starts.
        _manager->GetActiveStorage()->Data.Storage = FullProfileMap();
        _manager->Save(true);
    }
    ~SavedProfile() {
        // The manager was given a reference to the store and goes first; the store is closed
        // before its folder is deleted.
        _manager.reset();
        _prefs.reset();
        std::filesystem::remove_all(_folder);
    }

    // A manager made earlier still refers to the old store, so call CloseAll first if there is
    // one, and MakeManager afterwards.
    void OpenStore() { _prefs = std::make_unique<platform::storage::PreferenceStore>(StoreFile()); }
    // Needs an open store. The new manager is built before the assignment destroys the old one, so
    // for a moment both exist.
    void MakeManager() {
        _manager = std::make_unique<save::PrefsSaveManager>(_bus, core::GameVersion{"1.0.0.1"}, false, *_prefs,
                                                            *_folders, _vault, nullptr);
    }
    void CloseAll() {
        _manager.reset();
        _prefs.reset();
    }
    save::PrefsSaveManager& Manager() { return *_manager; }
    platform::storage::PreferenceStore& Store() { return *_prefs; }
    std::filesystem::path StoreFile() const { return _folder / "prefs.sqlite"; }
    std::filesystem::path Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    // Declared ahead of the store and the manager, so the log is already quiet when they are made.
    platform::log::ScopedLogHandler _scope{std::make_shared<Quiet>()};
    std::unique_ptr<platform::storage::DataFolder> _folders;
    std::unique_ptr<platform::storage::PreferenceStore> _prefs;
    platform::signals::SignalBus _bus;
    save::MemoryCredentialStorage _vault;
    std::unique_ptr<save::PrefsSaveManager> _manager;
};

// A finished statement returns DONE and a row returns ROW, so both pass beside OK. Opening can
// fail without giving a handle, hence the null test before the message is asked for.
void Check(int result, sqlite3* db, const char* what) {
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        throw std::runtime_error(std::string(what) + ": " + (db != nullptr ? sqlite3_errmsg(db) : "?"));
    }
}

// The statement itself serves as the label of a failure.
void Exec(sqlite3* db, const char* sql) { Check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db, sql); }

// SQLite's default file system, but a sync does nothing: installed as the
// default while it lives, so every connection opened meanwhile uses it.
class SyncOff {
public:
    SyncOff() : _base(sqlite3_vfs_find(nullptr)) {
        // A copy keeps all functions of the default file system; only the name, the data pointer
        // and the opening are replaced below.
        _vfs = *_base;
        _vfs.zName = "bench-sync-off";
        _vfs.pAppData = this;
        _vfs.xOpen = &Open;
        // The 1 makes it the default, which is what a connection opened without naming a file
        // system gets.
        sqlite3_vfs_register(&_vfs, 1);
    }
    ~SyncOff() {
        // The old default is put back first; if the default itself were unregistered, SQLite would
        // choose a new one arbitrarily. Connections opened through this object must be closed by
        // now.
        sqlite3_vfs_register(_base, 1);
        sqlite3_vfs_unregister(&_vfs);
    }
    // SQLite keeps the address of _vfs, and its data pointer leads back to this object, so it must
    // not be copied.
    SyncOff(const SyncOff&) = delete;
    SyncOff& operator=(const SyncOff&) = delete;

private:
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto& self = *static_cast<SyncOff*>(vfs->pAppData);
        // The base gets its own structure and not the copy, whose data pointer now holds this
        // object.
        const int result = self._base->xOpen(self._base, name, file, flags, outFlags);
        // A file without a method table is left alone; otherwise the table is exchanged for the
        // one whose sync does nothing.
        if (result == SQLITE_OK && file->pMethods != nullptr) file->pMethods = self.MethodsFor(file->pMethods);
        return result;
    }
    static int NoSync(sqlite3_file*, int) { return SQLITE_OK; }
    // The original table is constant and shared by other files, so it is copied and not changed.
    // The file system may use several tables; each is copied once and found again by its address.
    const sqlite3_io_methods* MethodsFor(const sqlite3_io_methods* original) {
        for (auto& [from, to] : _methods) {
            if (from == original) return to.get();
        }
        auto copy = std::make_unique<sqlite3_io_methods>(*original);
        copy->xSync = &NoSync;
        _methods.emplace_back(original, std::move(copy));
        return _methods.back().second.get();
    }

    sqlite3_vfs* _base;
    sqlite3_vfs _vfs{};
    // The copies sit behind unique_ptr because open files point to them: when the vector grows,
    // the pointers move but the tables stay where they are.
    std::vector<std::pair<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>>> _methods;
};

void BM_ProfileSave(benchmark::State& state, bool ours, const char* pair) {
    SavedProfile profile;
    // The bytes our own save wrote, so the peer stores a text of the same size and content.
    const std::string stored = profile.Store().GetString("Profile");
    if (ours) {
        auto& manager = profile.Manager();
        auto next = [&] {
            // Raises the session number by one, so each save has a changed profile to write.
            manager.GetActiveStorage()->SetSessionNumber(manager.GetActiveStorage()->GetSessionNumber(0) + 1);
            manager.Save(true);
        };
        PairTimer timer(state);
        for (auto _ : state) next();
        timer.Finish(pair, true);
        // Runs after Finish, so the 20 extra saves do not enter the ratio.
        bench_pairs::CountAllocations(state, 20, next);
    } else {
        // In the same folder as the store, so both sides write to the same disk.
        const std::string file = (profile.Folder() / "peer.sqlite").string();
        sqlite3* db = nullptr;
        Check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), db, "open");
        Exec(db, "PRAGMA journal_mode=WAL");
        // In WAL mode FULL syncs the log at each commit; NORMAL would leave that out and make the
        // peer's save cheaper.
        Exec(db, "PRAGMA synchronous=FULL");
        Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
        sqlite3_stmt* upsert = nullptr;
        Check(sqlite3_prepare_v2(db,
                                 "INSERT INTO prefs (key, value) VALUES ('Profile', ?1) ON CONFLICT(key) DO UPDATE "
                                 "SET value = excluded.value",
                                 -1, &upsert, nullptr),
              db, "prepare");
        // SQLite writes nothing for a row overwritten with equal bytes: two
        // texts one digit apart take turns, as the session number does.
        std::string other = stored;
        // The text must hold a digit. A 0 becomes 1 and any other digit 0, so the length stays the
        // same and exactly one byte differs.
        const std::size_t digit = other.find_first_of("0123456789");
        other[digit] = other[digit] == '0' ? '1' : '0';
        const std::string* texts[] = {&stored, &other};
        std::size_t turn = 0;
        PairTimer timer(state);
        for (auto _ : state) {
            // Even turns write the stored text, odd turns the other.
            const std::string& text = *texts[turn++ & 1];
            Exec(db, "BEGIN IMMEDIATE");
            // SQLITE_STATIC makes no copy of the text; both texts outlive the statement.
            sqlite3_bind_text(upsert, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            Check(sqlite3_step(upsert), db, "step");
            // Without the reset the next bind would be refused, as a statement that has been
            // stepped cannot be bound again.
            sqlite3_reset(upsert);
            Exec(db, "COMMIT");
        }
        timer.Finish(pair, false);
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(upsert);
        sqlite3_close(db);
    }
    state.counters["profile_bytes"] = static_cast<double>(stored.size());
    state.counters["keys"] = static_cast<double>(profile.Manager().GetActiveStorage()->Data.Storage.size());
}

void BM_ProfileSaveDurable(benchmark::State& state, bool ours) { BM_ProfileSave(state, ours, "ProfileSaveDurable"); }

void BM_ProfileSaveNoSync(benchmark::State& state, bool ours) {
    // Made before the profile, so the connections opened inside the call get it as their default;
    // they are closed again when the call returns, before it is removed.
    SyncOff syncOff;
    BM_ProfileSave(state, ours, "ProfileSaveNoSync");
}

void BM_ProfileLoadFromFile(benchmark::State& state, bool ours) {
    SavedProfile profile;
    if (ours) {
        // Closes first, so each pass opens the file anew; the time therefore includes closing the
        // previous store and manager, as the peer's includes its own close.
        auto load = [&] {
            profile.CloseAll();
            profile.OpenStore();
            profile.MakeManager();
            benchmark::DoNotOptimize(profile.Manager().GetActiveStorage());
        };
        PairTimer timer(state);
        for (auto _ : state) load();
        timer.Finish("ProfileLoadFromFile", true);
        bench_pairs::CountAllocations(state, 20, load);
    } else {
        // When its last connection closes, SQLite moves the contents of the write-ahead log into
        // the main file, so copying that one file takes the whole profile along.
        profile.CloseAll();
        const std::filesystem::path copy = profile.Folder() / "peer.sqlite";
        std::filesystem::copy_file(profile.StoreFile(), copy, std::filesystem::copy_options::overwrite_existing);
        const std::string file = copy.string();
        PairTimer timer(state);
        for (auto _ : state) {
            sqlite3* db = nullptr;
            Check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), db, "open");
            sqlite3_stmt* select = nullptr;
            Check(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'Profile'", -1, &select, nullptr), db,
                  "prepare");
            std::string text;
            if (sqlite3_step(select) == SQLITE_ROW) {
                // Copied out because SQLite's pointer is valid only until the statement is
                // finalized.
                text.assign(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                            static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
            }
            benchmark::DoNotOptimize(text.data());
            sqlite3_finalize(select);
            sqlite3_close(db);
        }
        timer.Finish("ProfileLoadFromFile", false);
        profile.OpenStore();
    }
}

void BM_ProfileLoadOpenStore(benchmark::State& state) {
    SavedProfile profile;
    // The store stays open, so a pass covers making a manager from it and destroying the one
    // before.
    auto load = [&] {
        profile.MakeManager();
        benchmark::DoNotOptimize(profile.Manager().GetActiveStorage());
    };
    for (auto _ : state) load();
    bench_pairs::CountAllocations(state, 20, load);
}

}  // namespace

// In each pair ours is registered first, because the peer's line computes its ratios from the
// times ours has left.
BENCHMARK_CAPTURE(BM_ProfileSaveDurable, ours, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProfileSaveDurable, peer, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProfileSaveNoSync, ours, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProfileSaveNoSync, peer, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProfileLoadFromFile, ours, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProfileLoadFromFile, peer, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfileLoadOpenStore)->Unit(benchmark::kMicrosecond);
