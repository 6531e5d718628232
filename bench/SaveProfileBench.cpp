// Saving and loading a full profile: every key of the key table holds a text
// (records a small JSON object), as after a long time of play.

#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "save/PrefsSaveManager.h"
#include "save/PrefsTextSaveStorage.h"
#include "save/SaveSignals.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A profile in which every row of the key table has a value.
save::PrefsTextSaveStorage FullProfile() {
    // Values go in as raw text through Data.SetText, not through the typed setters, so each branch
    // below has to write the form that belongs to its type.
    save::PrefsTextSaveStorage profile(save::NumberCulture::Invariant());
    const std::string record = R"({"Level":12,"Time":95.5,"Name":"a record of a later subsystem","Flags":[1,2,3]})";
    for (const auto& info : save::ProfileKeys()) {
        std::string key = save::KeyText(info.Key, 12);
        // Rows of these three kinds get an id added to their key text, so each of them is filled
        // for one sample id.
        if (info.Kind == save::ProfileKeyKind::IdFlag || info.Kind == save::ProfileKeyKind::IdValue ||
            info.Kind == save::ProfileKeyKind::IdCounter) {
            key += "some_id";
        }
        if (info.Type == "bool" || info.Type == "std::int32_t") {
            profile.Data.SetText(key, "12");
        } else if (info.Type == "ELevelType" || info.Type == "EconomyGroup" || info.Type == "GameState") {
            // Keeps what follows the first "::" of the row's default, so a default written "A::B"
            // is stored as "B". The default needs that qualifier for the cut to land on the name.
            profile.Data.SetText(key, std::string(info.Default.substr(info.Default.find("::") + 2)));
        } else if (info.Type == "std::vector<std::string>") {
            // Both list types are matched by their exact names before the search for "string"
            // below, which would otherwise catch them and store plain text instead of a list.
            profile.Data.SetText(key, R"({"Value":["one id","another id"]})");
        } else if (info.Type == "List<std::string>") {
            profile.Data.SetText(key, R"({"$type":"List<string>","$value":["one id","another id"]})");
        } else if (info.Type == "double" || info.Type == "float") {
            // Sixteen significant digits: a double can carry them, while a float near this size
            // moves in steps of 256 and would hold 3912345600.
            profile.Data.SetText(key, "3912345678.123456");
        } else if (info.Type.find("string") != std::string_view::npos) {
            // The accented letters take more than one byte each in UTF-8, so the text is longer in
            // bytes than in characters.
            profile.Data.SetText(key, "a text value of some length, ünïcödé");
        } else {
            profile.Data.SetText(key, record);
        }
    }
    return profile;
}

void BM_SaveFullProfile(benchmark::State& state) {
    auto profile = FullProfile();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Bound to a reference, so the loop adds no copy of its own to the time of GetJson.
        const std::string& json = profile.GetJson();
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["keys"] = static_cast<double>(profile.Data.Storage.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveFullProfile)->Unit(benchmark::kMicrosecond);

// The same profile is loaded again and again: from the second iteration on, each load starts from
// what the one before left in it.
void BM_LoadFullProfile(benchmark::State& state) {
    auto source = FullProfile();
    const std::string json = source.GetJson();
    save::PrefsTextSaveStorage profile(save::NumberCulture::Invariant());
    for (auto _ : state) {
        profile.LoadFromJSON(json);
        benchmark::DoNotOptimize(profile.Data.Storage.size());
    }
}
BENCHMARK(BM_LoadFullProfile)->Unit(benchmark::kMicrosecond);

// Every plain typed accessor of the table read once from the full profile.
void BM_ReadEveryTypedKey(benchmark::State& state) {
    auto profile = FullProfile();
    for (auto _ : state) {
// Each row of these kinds in the included table becomes one getter call inside the loop body, so
// an iteration is a pass over the whole table and the reported time is not per key.
#define SAVE_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT) benchmark::DoNotOptimize(profile.GET());
#define SAVE_FLAG(GROUP, GET, SET, KEY, TEXT) benchmark::DoNotOptimize(profile.GET());
#define SAVE_COUNTER(GROUP, GET, INCREASE, KEY, TEXT) benchmark::DoNotOptimize(profile.GET());
#include "save/ProfileKeys.def"
    }
}
BENCHMARK(BM_ReadEveryTypedKey)->Unit(benchmark::kMicrosecond);

// A save manager over a preference store in a folder of its own, with the
// default profile holding every key; the log lines of each save are dropped.
class ManagerBench {
public:
    ManagerBench()
        : _folder(std::filesystem::temp_directory_path() / ("save_bench_" + std::to_string(::getpid()))),
          _quiet(std::make_shared<Quiet>()) {
        // The folder name holds only the process id, so two of these objects must not live at once
        // in one process: the second would delete the first one's files.
        std::filesystem::remove_all(_folder);
        _folders = std::make_unique<platform::storage::DataFolder>(_folder, _folder);
        _prefs = std::make_unique<platform::storage::PreferenceStore>(_folders->Resolve("prefs.sqlite"));
        // The signals are declared before the first Manager() call below, which builds the manager
        // on this bus.
        _bus.DeclareSignal<save::SaveSignal>();
        _bus.DeclareSignal<save::PostSaveSignal>();
        // Only the stored entries are replaced; the storage object stays the manager's own. The
        // save that follows puts them in the preference store, where later Reload() calls find
        // them.
        Manager().GetActiveStorage()->Data.Storage = FullProfile().Data.Storage;
        Manager().Save(true);
    }
    // The body runs before the members are destroyed, so the manager and then the store it works
    // on are released by hand; otherwise the folder would be removed with the database still open.
    ~ManagerBench() {
        _manager.reset();
        _prefs.reset();
        std::filesystem::remove_all(_folder);
    }

    // Builds the manager on first use. The returned reference ends with the next Reload(), so
    // callers must not keep it across one.
    save::PrefsSaveManager& Manager() {
        if (!_manager) Reload();
        return *_manager;
    }
    void Reload() {
        // Releases the old manager before the new one is built; assignment alone would have both
        // alive for a moment on the same bus and store.
        _manager.reset();
        _manager = std::make_unique<save::PrefsSaveManager>(_bus, core::GameVersion{"1.0.0.1"}, false, *_prefs,
                                                            *_folders, _vault, nullptr);
    }
    std::size_t StoredBytes() const { return _prefs->GetString("Profile").size(); }

private:
    struct Quiet : platform::log::ILogHandler {
        void LogFormat(platform::log::LogType, std::string_view, std::string_view) override {}
        void LogException(const std::exception&, std::string_view) override {}
    };

    std::filesystem::path _folder;
    std::shared_ptr<Quiet> _quiet;
    // Declared after the handler it takes and before the store and the manager, so it is still in
    // place while those are built and destroyed.
    platform::log::ScopedLogHandler _scope{_quiet};
    std::unique_ptr<platform::storage::DataFolder> _folders;
    std::unique_ptr<platform::storage::PreferenceStore> _prefs;
    platform::signals::SignalBus _bus;
    save::MemoryCredentialStorage _vault;
    std::unique_ptr<save::PrefsSaveManager> _manager;
};

// The manager's Save(true) of all containers: the texts, the store's writes
// and its durable commit (one SQLite transaction, synced to the disk).
void BM_ManagerSaveAllContainers(benchmark::State& state) {
    ManagerBench bench;
    auto& manager = bench.Manager();
    for (auto _ : state) {
        // Raises one value by one before each save, so no iteration saves a profile identical to
        // the last.
        manager.GetActiveStorage()->SetSessionNumber(manager.GetActiveStorage()->GetSessionNumber(0) + 1);
        manager.Save(true);
    }
    state.counters["profile_bytes"] = static_cast<double>(bench.StoredBytes());
}
BENCHMARK(BM_ManagerSaveAllContainers)->Unit(benchmark::kMicrosecond);

// Loading every container as the manager's construction does.
void BM_ManagerLoadAllContainers(benchmark::State& state) {
    ManagerBench bench;
    for (auto _ : state) {
        // The time also covers destroying the previous manager, since Reload() does both.
        bench.Reload();
        benchmark::DoNotOptimize(bench.Manager().GetActiveStorage());
    }
}
BENCHMARK(BM_ManagerLoadAllContainers)->Unit(benchmark::kMicrosecond);

}  // namespace
