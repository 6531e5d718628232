/*
 * Keeps three lists of level packs, one per kind, and turns a level number into a pack number to
 * decide whether a pack is loaded, running or must be started. Initialize rebuilds the lists from
 * the profile and then listens for pack signals; each signal recomputes the overall load state and
 * writes the lists back. Packs from the profile start with source Local, packs added later through
 * LoadPack with source Network. Requests for a level's record wait for the addressables, then run
 * as a routine that finds, loads and parses the text. Both share a disposed flag and a report with
 * the collector, so they can finish after it is gone.
 */
#include "online/packs/collector/LevelPacksAddressablesCollector.h"

#include "app/async/AsyncManager.h"
#include "app/scenes/ContentFileName.h"
#include "core/logging/LogSystem.h"
#include "level/tasks/levelsettings/LevelSettingsJson.h"
#include "online/packs/AddressableManager.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "platform/assets/IRemoteAssetSystem.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace online {

namespace {

using Records = std::vector<AddressablesLevelPack::Settings>;
using platform::assets::AsyncOperationStatus;
using platform::assets::ResourceLocation;

// The switch has no default, so a value outside the three kinds ends at "Unknown". The names go
// into log lines only; no decision rests on them.
const char* PackTypeName(EPackType type) {
    switch (type) {
        case EPackType::Simple: return "Simple";
        case EPackType::Strike5: return "Strike5";
        case EPackType::Halloween: return "Halloween";
    }
    return "Unknown";
}

// Group A adds nothing, so its key equals the fallback key; a group with value 1 gives "B". This
// holds only while the group values follow the alphabet from A.
std::string GroupSuffix(core::GameLevelGroup group) {
    if (group == core::GameLevelGroup::A) return {};
    return std::string(1, static_cast<char>('A' + static_cast<int>(group)));
}

// The reader's message names the file first; the report keeps it apart.
std::string FaultWithoutFile(const std::string& message, const std::string& file) {
    const std::string prefix = file + ": ";
    // rfind with position 0 can match only at the very start, so a file name further inside the
    // message stays. A message without the prefix comes back whole.
    return message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message;
}

// Strings, callback and shared pointers are taken by value, so the coroutine keeps its own copies
// across the waits; only `assets` is a reference and must outlive the routine. The group's key is
// tried first, then the fallback key, and each path ends in one call of `answer`.
platform::routines::Routine SettingsLookupRoutine(platform::assets::IRemoteAssetSystem& assets, std::string key,
                                                  std::string fallbackKey, std::shared_ptr<bool> disposed,
                                                  std::shared_ptr<level::ILevelSettingsProvider::LoadReport> report,
                                                  level::ILevelSettingsProvider::Callback callback) {
    auto answer = [&](const std::string& file, const std::string& fault, const level::LevelSettings* record) {
        // The flag is tested at the moment of answering, since disposal may have happened during
        // any of the waits. The report is written before the callback runs, so the callback can
        // already read the reason through LastLoad.
        if (*disposed) return;
        *report = {file, fault};
        // The record lives inside the routine, so the pointer is good only during the call; a
        // receiver that needs it longer must copy it.
        if (callback) callback(record);
    };
    auto lookup = assets.LoadResourceLocationsAsync(key);
    auto lookupDone = [lookup] { return lookup.IsDone(); };
    co_await platform::routines::WaitUntil(lookupDone);
    ResourceLocation location;
    if (!*disposed && lookup.Status() == AsyncOperationStatus::Succeeded && !lookup.Result().empty()) {
        location = lookup.Result().front();
    } else {
        // A group without its own record takes the level's common one: "Level12SettingsB" falls
        // back to "Level12Settings". Success with an empty list also counts as not found.
        auto fallback = assets.LoadResourceLocationsAsync(fallbackKey);
        auto fallbackDone = [fallback] { return fallback.IsDone(); };
        co_await platform::routines::WaitUntil(fallbackDone);
        if (*disposed || fallback.Status() != AsyncOperationStatus::Succeeded || fallback.Result().empty()) {
            answer(fallbackKey + ".json", "the level's record is missing: no level pack holds it", nullptr);
            co_return;
        }
        location = fallback.Result().front();
    }
    // The file name is taken from the location found, not from the key, so a report after a
    // fallback names the file that was really read.
    const std::string file = app::ContentFileName(location.InternalId);
    auto load = assets.LoadAssetTextAsync(location);
    auto loadDone = [load] { return load.IsDone(); };
    co_await platform::routines::WaitUntil(loadDone);
    if (load.Status() != AsyncOperationStatus::Succeeded) {
        answer(file, "the level's record cannot be read", nullptr);
        co_return;
    }
    level::LevelSettings record;
    try {
        record = level::ReadLevelSettings(load.Result(), file);
    } catch (const std::exception& error) {
        // Parse errors end here as a report and a null record instead of leaving the routine.
        // "x.json: bad field" is reported as file "x.json" and fault "bad field".
        answer(file, FaultWithoutFile(error.what(), file), nullptr);
        co_return;
    }
    answer(file, {}, &record);
}

}  // namespace

// Only stores its arguments; no pack starts before Initialize. The order matches the Inject list
// in the header, and the counts and lengths are neighbouring plain ints, so swapping two of them
// still compiles and only shows as wrong pack numbers.
LevelPacksAddressablesCollector::LevelPacksAddressablesCollector(
    AddressableManager& addressableManager, app::AsyncManager& asyncManager, IBundleProvider* bundleProvider,
    int countHalloweenPack, int countPack, int countStrike5Pack, AddressablesHalloweenLevelPack::Factory& halloweenFactory,
    int lengthHalloweenPack, int lengthPack, int lengthStrike5Pack, AddressablesLevelPack::Factory& levelPackFactory,
    core::LogSystem& logSystem, save::ISaveManager* saveManager, platform::signals::SignalBus& signalBus,
    AddressablesStrike5LevelPack::Factory& strike5Factory, const core::GameVersion& version,
    platform::assets::IRemoteAssetSystem& assets, meta::IEventManager* eventManager)
    : _addressableManager(addressableManager),
      _asyncManager(asyncManager),
      _bundleProvider(bundleProvider),
      _countHalloweenPack(countHalloweenPack),
      _countPack(countPack),
      _countStrike5Pack(countStrike5Pack),
      _halloweenLevelPackFactory(halloweenFactory),
      _lengthHalloweenPack(lengthHalloweenPack),
      _lengthPack(lengthPack),
      _lengthStrike5Pack(lengthStrike5Pack),
      _levelPackFactory(levelPackFactory),
      _logSystem(logSystem),
      _saveManager(saveManager),
      _signalBus(signalBus),
      _strike5LevelPackFactory(strike5Factory),
      _version(version),
      _assets(assets),
      _eventManager(eventManager) {}

// The flag goes up first, so pending requests that still hold a copy of it give up before they
// touch the collector.
LevelPacksAddressablesCollector::~LevelPacksAddressablesCollector() {
    *_isDisposed = true;
    // Listening ends before the packs are disposed; a signal arriving in between would run
    // SaveSettings on half-emptied lists and store that result.
    _subscriptions.clear();
    DisposePacks(_levelPacks);
    DisposePacks(_strike5levelPacks);
    DisposePacks(_halloweenlevelPacks);
}

// Built on the first call and kept for the whole run, so callers may hold on to the reference.
const std::vector<std::string>& LevelPacksAddressablesCollector::ShippedBundleNames() {
    static const std::vector<std::string> names{"levelpack1_assets_all", "levelpack1_scenes_all", "defaultlocalgroup",
                                                "levelpack_prefab1_assets_all", "common_assets_all"};
    return names;
}

// May be null, so every user has to test it. It is asked anew on each call and not cached, so a
// change of the active storage is picked up.
save::ISaveStorage* LevelPacksAddressablesCollector::Profile() const {
    return _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
}

// An unknown kind lands in the main-line list here, while MapFor answers null. LoadPack therefore
// returns on unknown kinds before it gets to this call.
LevelPacksAddressablesCollector::PackMap& LevelPacksAddressablesCollector::MapOf(EPackType packType) {
    switch (packType) {
        case EPackType::Strike5: return _strike5levelPacks;
        case EPackType::Halloween: return _halloweenlevelPacks;
        default: return _levelPacks;
    }
}

// Null marks a kind that has no list; the public queries use it to turn such a kind away before
// they read the profile.
const LevelPacksAddressablesCollector::PackMap* LevelPacksAddressablesCollector::MapFor(EPackType packType) const {
    switch (packType) {
        case EPackType::Simple: return &_levelPacks;
        case EPackType::Strike5: return &_strike5levelPacks;
        case EPackType::Halloween: return &_halloweenlevelPacks;
    }
    return nullptr;
}

// The pointer survives growth of the list, because the list moves only the owning pointers, but
// not DisposePacks or RemoveAllPack. The -1 of PackNumberOf finds nothing, so callers can pass it
// on unchecked.
AddressablesLevelPack* LevelPacksAddressablesCollector::FindPack(EPackType packType, int number) const {
    const PackMap* map = MapFor(packType);
    if (map == nullptr) return nullptr;
    for (const auto& [key, pack] : *map) {
        if (key == number) return pack.get();
    }
    return nullptr;
}

// Levels count from 0 and packs from 1. With length 50 and count 3, level 120 gives 120 / 50 + 1 =
// 3, level 149 is still in pack 3, and level 150 would be pack 4 and gives -1.
int LevelPacksAddressablesCollector::PackNumberOf(int level, EPackType packType) const {
    int count = 0;
    int length = 0;
    switch (packType) {
        case EPackType::Simple: count = _countPack; length = _lengthPack; break;
        case EPackType::Strike5: count = _countStrike5Pack; length = _lengthStrike5Pack; break;
        case EPackType::Halloween: count = _countHalloweenPack; length = _lengthHalloweenPack; break;
        default: return -1;
    }
    // A length of 0 would divide by zero, and a level of -1 would round towards zero and pass as
    // pack 1.
    if (count < 1 || length < 1 || level < 0) return -1;
    const int number = level / length + 1;
    return number <= count ? number : -1;
}

// Without a profile the level is 0, which belongs to the first pack of the kind.
int LevelPacksAddressablesCollector::SavedLevel(EPackType packType) const {
    save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return 0;
    switch (packType) {
        case EPackType::Strike5: return profile->GetStrikeLevel();
        case EPackType::Halloween: return profile->GetHalloweenLevel();
        default: return profile->GetCurrentLevel();
    }
}

void LevelPacksAddressablesCollector::Initialize() {
    // Comes before the subscriptions, so signals from the saved packs starting up do not trigger a
    // save while the lists are only partly filled. A second Initialize would add a second pair of
    // subscriptions.
    LoadLocalPacks();
    _subscriptions.push_back(
        _signalBus.Subscribe<LoadedLevelPackSignal>([this](const LoadedLevelPackSignal&) { CheckPackLoadState(); }));
    _subscriptions.push_back(_signalBus.Subscribe<StartedLoadingLevelPackSignal>(
        [this](const StartedLoadingLevelPackSignal&) { CheckPackLoadState(); }));
}

// Pending and later level-settings requests fall silent and signals are no longer heard, but the
// packs stay in their lists until the destructor disposes them.
void LevelPacksAddressablesCollector::Dispose() {
    *_isDisposed = true;
    _subscriptions.clear();
}

// Answers for the level stored in the profile. A level that no pack holds gives number -1, finds
// no pack and ends as false, just like a pack that was not started.
bool LevelPacksAddressablesCollector::IsLoadedCurrentLevelPack(EPackType packType) {
    if (MapFor(packType) == nullptr) return false;
    const int level = SavedLevel(packType);
    const int number = PackNumberOf(level, packType);
    _logSystem.LogTrace("[LEVELPACK][LevelPacksAddrCollector] Check pack for loading: " + std::to_string(number) + " " +
                        PackTypeName(packType) + " for level " + std::to_string(level));
    AddressablesLevelPack* pack = FindPack(packType, number);
    if (pack == nullptr) {
        _logSystem.LogTrace(std::string("[LEVELPACK][LevelPacksAddrCollector] ") + PackTypeName(packType) +
                            " Pack for level " + std::to_string(level) + " not loaded. KeyExists: false, PackLoaded: false");
        return false;
    }
    if (!pack->IsLoad()) {
        _logSystem.LogTrace("[LEVELPACK][LevelPacksAddrCollector] Pack for level " + std::to_string(level) +
                            " not loaded. KeyExists: true, PackLoaded: false " + PackTypeName(packType) +
                            ", State: " + std::to_string(static_cast<int>(pack->GetState())));
    }
    return pack->IsLoad();
}

ECheckingPackState LevelPacksAddressablesCollector::TryLoadNextLevelPack(EPackType packType) {
    return TryLoadLevelPack(SavedLevel(packType), packType);
}

// Complete means there is nothing to wait for: an unknown kind, a level outside the packs, or a
// pack already loaded. Load means the pack is on its way; one that is present but not loaded is
// left as it is and not started again.
ECheckingPackState LevelPacksAddressablesCollector::TryLoadLevelPack(int level, EPackType packType) {
    if (MapFor(packType) == nullptr) return ECheckingPackState::Complete;
    const int number = PackNumberOf(level, packType);
    if (number < 1) return ECheckingPackState::Complete;
    if (AddressablesLevelPack* pack = FindPack(packType, number)) {
        return pack->IsLoad() ? ECheckingPackState::Complete : ECheckingPackState::Load;
    }
    // The cleaning may rebuild the lists from the profile and bring this very pack back, so
    // LoadPack looks for the number again. Pack pointers fetched earlier must not be used after
    // this call.
    ClearOldPacks(packType, [this, number, packType] { LoadPack(number, packType); });
    return ECheckingPackState::Load;
}

// Looks at the main line only. A pack missing from the list counts as not loaded, since the
// comparison is with the configured count and not with the list's size.
bool LevelPacksAddressablesCollector::IsLoadedAllLevelPacks() {
    const auto loaded = std::count_if(_levelPacks.begin(), _levelPacks.end(), [](const auto& entry) {
        return entry.second->IsLoad();
    });
    return loaded == _countPack;
}

// True only if the main-line list holds all configured packs and each is in one of the three
// states. With a count of 4, three packs in the list give false whatever they are doing, and so
// does one pack in some other state.
bool LevelPacksAddressablesCollector::IsLoadingAllLevelPacks() {
    const auto running = std::count_if(_levelPacks.begin(), _levelPacks.end(), [](const auto& entry) {
        const EPackState state = entry.second->GetState();
        return state == EPackState::Load || state == EPackState::None || state == EPackState::Loading;
    });
    // The second test ends the loading phase: once all packs are loaded this turns false, and
    // CheckPackLoadState can report Complete.
    return running == _countPack && !IsLoadedAllLevelPacks();
}

void LevelPacksAddressablesCollector::LoadAllLevelPacks() {
    // LoadPack skips numbers already in the list, so a repeated call starts only what is missing.
    for (int number = 1; number <= _countPack; ++number) LoadPack(number, EPackType::Simple);
}

// Rebuilds the saved lists from the packs in memory and leaves IsLoadingAllLevelPack as it was.
// Packs still downloading are left out: with pack 1 not loaded, pack 2 loaded and pack 3 running,
// the main line saves 1 and 2.
void LevelPacksAddressablesCollector::SaveSettings() {
    auto recordsOf = [this](const PackMap& map, bool keepIgnored) {
        Records records;
        for (const auto& [number, pack] : map) {
            // Main-line numbers in _ignoreRemovePack are saved even while not loaded. The other
            // kinds pass false because their numbers also begin at 1 and would match by accident.
            const bool ignored =
                keepIgnored && std::find(_ignoreRemovePack.begin(), _ignoreRemovePack.end(), number) != _ignoreRemovePack.end();
            if (pack->IsLoad() || ignored) records.push_back(pack->Setting);
        }
        return records;
    };
    _settings.PackSettings = recordsOf(_levelPacks, true);
    _settings.Strike5PackSettings = recordsOf(_strike5levelPacks, false);
    _settings.HalloweenPackSettings = recordsOf(_halloweenlevelPacks, false);
    // Without a profile the rebuilt lists still stay in _settings. With one, they must be in the
    // storage before the manager is told to save.
    if (save::ISaveStorage* profile = Profile()) profile->SetPackAddressablesCollectorSettings(_settings);
    if (_saveManager != nullptr) _saveManager->Save(false);
}

// Entries are moved out or disposed one by one, so until the list is replaced it contains emptied
// pointers and nothing else may walk it. Strike5 and Halloween packs are not touched.
void LevelPacksAddressablesCollector::RemoveAllPack() {
    PackMap kept;
    for (auto& entry : _levelPacks) {
        if (std::find(_ignoreRemovePack.begin(), _ignoreRemovePack.end(), entry.first) != _ignoreRemovePack.end()) {
            kept.push_back(std::move(entry));
        } else {
            entry.second->Dispose();
        }
    }
    // This assignment destroys the disposed packs, so pointers to them from FindPack end here.
    _levelPacks = std::move(kept);
    _logSystem.LogTrace("[LEVELPACK] RemoveAllPack: " + std::to_string(_levelPacks.size()) + " main-line packs kept");
    SaveSettings();
}

// Unlike the other queries, an unknown kind is treated as the main line and not refused.
// LoadSettings relies on this check before it looks for a main-line record.
bool LevelPacksAddressablesCollector::IsLoadedLevelPackForLevel(int level, EPackType packType) {
    const EPackType kind = packType == EPackType::Strike5 || packType == EPackType::Halloween ? packType : EPackType::Simple;
    core::LogSystem::Trace("[LEVELPACK] IsLoadedLevelPackForLevel " + std::to_string(level) + " pack type: " +
                           PackTypeName(packType));
    const int number = PackNumberOf(level, kind);
    AddressablesLevelPack* pack = FindPack(kind, number);
    if (kind == EPackType::Simple) {
        core::LogSystem::Trace("[LEVELPACK] IsLoadedLevelPackForLevel " + std::to_string(level) + ", pack type: " +
                               PackTypeName(packType) + ", currentPack: 0");
    } else {
        core::LogSystem::Trace("[LEVELPACK] IsLoadedLevelPackForLevel " + std::to_string(level) + ", pack type: " +
                               PackTypeName(packType) + ", currentPack: " + std::to_string(number) +
                               ", contains pack: " + (pack != nullptr ? "True" : "False"));
    }
    const bool loaded = pack != nullptr && pack->IsLoad();
    core::LogSystem::Trace(std::string("[LEVELPACK] IsLoadedLevelPackForLevel ") + (loaded ? "true" : "false") +
                           ", pack type: " + PackTypeName(packType));
    return loaded;
}

// Both values come from the last pack LoadPack started, read right after its start, and are empty
// before that.
std::map<std::string, std::string> LevelPacksAddressablesCollector::GetLastLoadInfo() {
    return {{"url", _lastLoadUrl}, {"error", _lastLoadError}};
}

// The order is main line, Strike5, Halloween, each in list order. The pointers are meant for
// immediate use, since a rebuild of the lists destroys the packs behind them.
std::vector<AddressablesLevelPack*> LevelPacksAddressablesCollector::LoadingPacks() const {
    std::vector<AddressablesLevelPack*> loading;
    for (const PackMap* map : {&_levelPacks, &_strike5levelPacks, &_halloweenlevelPacks}) {
        for (const auto& [number, pack] : *map) {
            if (pack->IsLoading()) loading.push_back(pack.get());
        }
    }
    return loading;
}

float LevelPacksAddressablesCollector::GetDownloadProgress() {
    const std::vector<AddressablesLevelPack*> loading = LoadingPacks();
    // Nothing loading: no progress to report (not a division by zero).
    if (loading.empty()) return 0.0f;
    float sum = 0.0f;
    for (AddressablesLevelPack* pack : loading) sum += pack->GetDownloadProgress();
    // A plain mean that ignores pack size: 0.9 and 0.1 give 0.5. When the first pack finishes it
    // leaves the group and the value drops to 0.1, so callers must not expect it to only rise.
    return sum / static_cast<float>(loading.size());
}

// Covers just the packs running now, so the total shrinks when one of them finishes and is 0 when
// none runs.
float LevelPacksAddressablesCollector::GetDownloadSize() {
    float sum = 0.0f;
    for (AddressablesLevelPack* pack : LoadingPacks()) sum += pack->GetDownloadSize();
    return sum;
}

bool LevelPacksAddressablesCollector::IsLoadingLevelPack() {
    for (const PackMap* map : {&_levelPacks, &_strike5levelPacks, &_halloweenlevelPacks}) {
        for (const auto& [number, pack] : *map) {
            if (pack->IsLoading()) return true;
        }
    }
    return false;
}

// Asks about the main line only; a level outside its packs gives false.
bool LevelPacksAddressablesCollector::IsLoadingCurrentLevelPack(int level) {
    AddressablesLevelPack* pack = FindPack(EPackType::Simple, PackNumberOf(level, EPackType::Simple));
    return pack != nullptr && pack->IsLoading();
}

// With several downloads this is the time of the first one in LoadingPacks order, not a sum or a
// maximum.
double LevelPacksAddressablesCollector::GetPackDownloadTime() {
    const std::vector<AddressablesLevelPack*> loading = LoadingPacks();
    return loading.empty() ? 0.0 : loading.front()->GetPackDownloadTime();
}

// Each pack is told to stop before clear destroys it. An empty list passes through unchanged,
// which is the case on the first start.
void LevelPacksAddressablesCollector::DisposePacks(PackMap& map) {
    for (auto& [number, pack] : map) pack->Dispose();
    map.clear();
}

// Orders packs by how far both their edges lie from the target level. With length 50 and target
// 120, pack 3 gets 30 + 20 = 50, pack 2 gets 20 + 70 = 90 and pack 4 gets 80 + 30 = 110, so the
// order is 3, 2, 4.
void LevelPacksAddressablesCollector::Sort(Records& records, int targetLevel) const {
    // The main line's length measures every kind.
    auto distance = [this, targetLevel](const AddressablesLevelPack::Settings& record) {
        return std::abs(record.Number * _lengthPack - targetLevel) + std::abs((record.Number - 1) * _lengthPack - targetLevel);
    };
    // A target on an edge makes a tie: at 100, packs 2 and 3 both get 50. The stable sort then
    // keeps their saved order.
    std::stable_sort(records.begin(), records.end(),
                     [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

// The records come by value because the callers pass the same settings list as `storedBack`, which
// is overwritten midway. The map must be empty on entry, as packs are added without looking for
// their number.
void LevelPacksAddressablesCollector::LoadSettingsRecords(Records records, EPackType packType, const char* header,
                                                          const char* perPack, PackMap& map, Records& storedBack) {
    int count = packType == EPackType::Simple ? _countPack : packType == EPackType::Strike5 ? _countStrike5Pack : _countHalloweenPack;
    // Numbers from the profile outside the kind's packs, or twice, name no pack to download.
    Records kept;
    std::set<int> seen;
    for (const auto& record : records) {
        // The range tests run first, so only valid numbers are remembered as seen. With a count of
        // 4, the saved numbers 2, 0, 2, 7 leave a single 2.
        if (record.Number < 1 || record.Number > count || !seen.insert(record.Number).second) {
            _logSystem.LogError(std::string("[LEVELPACK] Dropped saved ") + PackTypeName(packType) + " pack " +
                                std::to_string(record.Number) + ": not a pack from 1 to " + std::to_string(count) +
                                " or listed twice");
            continue;
        }
        kept.push_back(record);
    }
    _logSystem.LogInfo(header);
    for (const auto& record : kept) _logSystem.LogInfo(std::to_string(record.Number) + " " + record.Version);
    // Starts the pack nearest to the player's saved level first. The cleaned and sorted list is
    // then stored back before any pack starts.
    Sort(kept, SavedLevel(packType));
    storedBack = kept;
    for (const auto& record : kept) {
        std::unique_ptr<AddressablesLevelPack> pack;
        switch (packType) {
            case EPackType::Strike5: pack = _strike5LevelPackFactory.Create(record.Number, record.Version); break;
            case EPackType::Halloween: pack = _halloweenLevelPackFactory.Create(record.Number, record.Version); break;
            default: pack = _levelPackFactory.Create(record.Number, record.Version); break;
        }
        // Taken before the move: the pack object stays where it is and only its ownership passes
        // to the map.
        AddressablesLevelPack& started = *pack;
        map.emplace_back(record.Number, std::move(pack));
        started.Load(EPackSource::Local);
        _logSystem.LogInfo(std::string(perPack) + std::to_string(record.Number) + " pack local");
    }
}

// Rebuilds everything from the profile, so pointers to earlier packs are void afterwards. The
// fallback list applies only if no settings were saved; saved settings with an empty list are
// taken as they are.
void LevelPacksAddressablesCollector::LoadLocalPacks() {
    save::ISaveStorage* profile = Profile();
    // Replaced packs must not keep listening beside their successors.
    DisposePacks(_levelPacks);
    DisposePacks(_strike5levelPacks);
    DisposePacks(_halloweenlevelPacks);
    std::optional<Settings> saved;
    if (profile != nullptr) saved = profile->GetPackAddressablesCollectorSettings<Settings>();
    if (saved) {
        _settings = *saved;
    } else {
        _settings = Settings{};
        // The first start begins with the pack that RemoveAllPack also keeps, so _ignoreRemovePack
        // must have at least one number.
        _settings.PackSettings = {AddressablesLevelPack::Settings{_ignoreRemovePack.front(), "0", 0.0f}};
    }
    LoadSettingsRecords(_settings.PackSettings, EPackType::Simple, "[LEVELPACK] Current levelpacks:",
                        "[LEVELPACK] Load #", _levelPacks, _settings.PackSettings);
    LoadSettingsRecords(_settings.Strike5PackSettings, EPackType::Strike5, "[LEVELPACK] Current strike 5 levelpacks:",
                        "[LEVELPACK] Load #", _strike5levelPacks, _settings.Strike5PackSettings);
    LoadSettingsRecords(_settings.HalloweenPackSettings, EPackType::Halloween,
                        "[LEVELPACK] Current halloween levelpacks:", "Load #", _halloweenlevelPacks,
                        _settings.HalloweenPackSettings);
    // Runs after the saved packs are listed, so those keep their Local start and only the others
    // are fetched. With a count of 4 and packs 1 and 2 saved, this starts 3 and 4 from the
    // network.
    if (_settings.IsLoadingAllLevelPack) LoadAllLevelPacks();
}

// Does nothing for a number above the kind's count, one already listed, or an unknown kind. Only
// the upper bound is checked, so callers must pass 1 or more, as both callers here do.
void LevelPacksAddressablesCollector::LoadPack(int number, EPackType packType) {
    std::unique_ptr<AddressablesLevelPack> pack;
    switch (packType) {
        case EPackType::Halloween:
            _logSystem.LogInfo("[LEVELPACK] Load Halloween " + std::to_string(number));
            if (number > _countHalloweenPack || FindPack(packType, number) != nullptr) return;
            _logSystem.LogInfo("[LEVELPACK] Load start Halloween " + std::to_string(number));
            pack = _halloweenLevelPackFactory.Create(number, "0");
            break;
        case EPackType::Strike5:
            if (number > _countStrike5Pack || FindPack(packType, number) != nullptr) return;
            _logSystem.LogInfo("[LEVELPACK] Load Strike5 " + std::to_string(number));
            pack = _strike5LevelPackFactory.Create(number, "0");
            break;
        case EPackType::Simple:
            if (number > _countPack || FindPack(packType, number) != nullptr) return;
            _logSystem.LogInfo("[LEVELPACK] Load Simple " + std::to_string(number));
            pack = _levelPackFactory.Create(number, "0");
            break;
        default: return;
    }
    AddressablesLevelPack& started = *pack;
    // In its map before it starts: a download that ends at once is saved with the rest.
    MapOf(packType).emplace_back(number, std::move(pack));
    started.Load(EPackSource::Network);
    // The pack must still be in its list at this point, so nothing that reacts to the start of a
    // download may remove it.
    _lastLoadUrl = started.GetLastLoadUrl();
    _lastLoadError = started.GetLastLoadError();
}

// Runs on every pack signal but announces only a change. The state begins as Complete, so a single
// pack loading on its own is not announced unless it is the whole main line.
void LevelPacksAddressablesCollector::CheckPackLoadState() {
    const EPackLoadState state = IsLoadingAllLevelPacks() ? EPackLoadState::Load : EPackLoadState::Complete;
    if (state != _loadState) {
        // Stored before firing, so a listener that leads back here sees the new state and the
        // change is not announced twice.
        _loadState = state;
        _signalBus.TryFire(PackLoadStateChanged{state});
    }
    // Saves even when the overall state is unchanged, because a single finished pack already
    // changes the list to be stored.
    SaveSettings();
}

void LevelPacksAddressablesCollector::GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) {
    // The empty prefix does more than name the key: it also makes LoadSettings insist that the
    // level's pack is loaded.
    LoadSettings("", level, group, std::move(callback));
}

void LevelPacksAddressablesCollector::GetStrikeLevelSettings(int level, core::GameLevelGroup group, Callback callback) {
    LoadSettings("Strike", level, group, std::move(callback));
}

void LevelPacksAddressablesCollector::GetHalloweenLevelSettings(int level, core::GameLevelGroup group,
                                                                Callback callback) {
    LoadSettings("HalloweenEvent", level, group, std::move(callback));
}

// Builds both keys at once and does the rest when the addressables are ready. Prefix "Strike",
// level 12 and a group of value 1 give "StrikeLevel12SettingsB" with the fallback
// "StrikeLevel12Settings".
void LevelPacksAddressablesCollector::LoadSettings(std::string prefix, int level, core::GameLevelGroup group,
                                                   Callback callback) {
    std::shared_ptr<bool> disposed = _isDisposed;
    std::shared_ptr<LoadReport> report = _lastLoad;
    const std::string key = prefix + "Level" + std::to_string(level) + "Settings" + GroupSuffix(group);
    const std::string fallbackKey = prefix + "Level" + std::to_string(level) + "Settings";
    _addressableManager.GetAddressables()
        .Then([this, disposed, report, prefix, level, key, fallbackKey, callback] {
            // `this` may be gone by now, so the shared flag has to be read before any member is
            // used.
            if (*disposed) return;
            // Checked when the addressables arrive, not when the request was made, so a pack that
            // finished in between counts as loaded. Strike and Halloween requests skip this and go
            // straight to the lookup.
            if (prefix.empty() && !IsLoadedLevelPackForLevel(level, EPackType::Simple)) {
                *report = {fallbackKey + ".json", "the level's pack is not on the device"};
                if (callback) callback(nullptr);
                return;
            }
            _asyncManager.StartRoutine(SettingsLookupRoutine(_assets, key, fallbackKey, disposed, report, callback));
        })
        .Catch([](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& failure) {
                core::LogSystem::Debug("[LEVELPACK] ", failure.what());
            } catch (...) {
            }
        });
}

void LevelPacksAddressablesCollector::GetComicsForNameAsync(const std::string&, SpriteCallback) {}

void LevelPacksAddressablesCollector::GetComicsForLevelAsync(int, SpriteCallback callback) {
    if (callback) callback({});
}

}  // namespace online
