/*
 * Keeps the player's profiles as JSON texts in the preference store: one text per profile under
 * its DisplayName, plus a common container that lists the profiles and names the active one.
 * Loading turns each text into a storage, and an unreadable text is archived and replaced by an
 * empty storage. Changes stay in memory until RunSave writes every container back and flushes the
 * store. An accepted cloud save takes the opposite path: it is written to the store first and then
 * loaded back from there. Replaced storages are retired rather than destroyed, so pointers to them
 * stay usable.
 */
#include "save/PrefsSaveManager.h"

#include "core/logging/LogSystem.h"
#include "online/backend/ISaveBackend.h"
#include "platform/engine/host/Host.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "save/DamagedSaveArchive.h"
#include "save/NeighbourSignals.h"
#include "save/SaveDataText.h"
#include "save/SaveSignals.h"
#include "save/SerializablePrefs.h"
#include "save/codecs/CodecExceptions.h"
#include "save/legacy/LegacyProfileReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace save {

namespace {

// Keys inside the common container: the list of profile references, and the FileName (not the
// DisplayName) of the active profile.
constexpr std::string_view kReferenceListKey = "reference_list";
constexpr std::string_view kActiveStorageIdKey = "active_storage_id";
// Not a preference key: the name under which an unreadable cloud text is archived.
constexpr std::string_view kCloudSaveName = "cloud_save_data";

// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, from the
// host's global generator (a random version-4 GUID).
std::string NewGuidText() {
    constexpr char kHex[] = "0123456789abcdef";
    auto& random = platform::random::GlobalRandom::Get();
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        int digit = random.Next(16);
        // Position 12 holds the version digit 4. Position 16 holds the variant, one of 8, 9, a or
        // b: a drawn 14 gives 14 & 3 = 2, then 8 + 2 = 10, written as 'a'.
        if (i == 12) digit = 4;
        if (i == 16) digit = 8 + (digit & 3);
        text += kHex[digit];
    }
    return text;
}

// Only the bytes A to Z change, whatever the locale, so the same channel name gives the same
// preference key on every device. Bytes of multi-byte UTF-8 characters pass through.
std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// "{0}" of a log line's text replaced by the value.
std::string Format(std::string_view text, std::int32_t value) {
    std::string line(text);
    // Only the first "{0}" is replaced, and a text without one is returned unchanged.
    auto at = line.find("{0}");
    if (at != std::string::npos) line.replace(at, 3, std::to_string(value));
    return line;
}

// False when no host is running.
bool HostIsEditor() {
    platform::engine::Host* host = platform::engine::Host::TryCurrent();
    return host != nullptr && host->Application().isEditor;
}

}  // namespace

PrefsSaveManager::PrefsSaveManager(platform::signals::SignalBus& signalBus, core::GameVersion version,
                                   bool useProjectConfig, platform::storage::PreferenceStore& prefs,
                                   const platform::storage::DataFolder& folders, ICredentialStorage& credentials,
                                   online::ISaveBackend* backend)
    : _signalBus(signalBus),
      _version(std::move(version)),
      _prefs(prefs),
      _folders(folders),
      _credentials(credentials),
      _backend(backend) {
    // Settled before any loading, because AcceptSaveData reads the flag to decide whether the
    // backend hears of the new level.
    _useProjectConfig = useProjectConfig && HostIsEditor();
    // When no development save could be taken, loading goes on with the stored containers as in an
    // ordinary run.
    if (_useProjectConfig && TryLoadDevelopmentSave()) return;
    LoadContainers();
    core::LogSystem::Trace(
        Format("[SAVE] Save loaded with progress: {0}", _activeStorage ? _activeStorage->GetCurrentLevel() : 0));
}

PrefsSaveManager::~PrefsSaveManager() = default;

// ---- containers as texts ----

PrefsSaveManager::LoadedContainer PrefsSaveManager::ReadContainer(std::string_view text,
                                                                  std::shared_ptr<ICredentialStorage> credentials,
                                                                  std::string scope) {
    // Each attempt gets a fresh storage, so entries of a half-read text never reach the result.
    // The credentials are set before loading because the load itself moves old secrets out of the
    // map.
    auto make = [&] {
        auto storage = std::make_unique<PrefsTextSaveStorage>();
        if (credentials) storage->SetCredentialStorage(credentials, scope);
        return storage;
    };
    // Every start reads the level: a text whose level does not decode would
    // stop every start, so it is as unreadable as one that does not parse.
    auto readable = [](PrefsTextSaveStorage& storage) {
        storage.GetCurrentLevel();
        return true;
    };
    LoadedContainer result;
    // No text means a new profile, not a damaged one, so nothing is archived or reported.
    if (text.empty()) {
        result.Storage = make();
        return result;
    }
    // Tells the two failures of the first attempt apart. If loading throws, the text is no JSON
    // object and the legacy reader gets its turn. If only the level read throws, the text is a
    // current save with a bad level, and trying it as a legacy container would make no sense.
    bool isObject = false;
    try {
        auto storage = make();
        storage->LoadFromJSON(text);
        isObject = true;
        readable(*storage);
        result.Storage = std::move(storage);
        return result;
    } catch (const DecodeException& error) {
        // Not a JSON object: a container of an earlier release.
        if (isObject) result.Error = error.what();
    }
    if (!isObject) {
        try {
            Hashtable table = ReadLegacyTable(text);
            auto storage = make();
            storage->LoadLegacyTable(table);
            readable(*storage);
            result.Storage = std::move(storage);
            return result;
        } catch (const std::exception& error) {
            // For a text that neither reader accepts, the error kept is the legacy reader's.
            result.Error = error.what();
        }
    }
    // Even a damaged text yields an empty, usable storage, so callers need no null check. They
    // must look at Damaged to know that the text was not taken over.
    result.Storage = make();
    result.Damaged = true;
    return result;
}

// Reads without credential storage, so any secrets in the text stay in the returned container's
// memory. A damaged text is logged and gives an empty container, never null.
std::unique_ptr<PrefsTextSaveStorage> PrefsSaveManager::LoadContainerFromString(std::string_view text) {
    LoadedContainer loaded = ReadContainer(text, nullptr, std::string());
    if (loaded.Damaged) core::LogSystem::Error("Exception occured while decoding data!" + loaded.Error);
    return std::move(loaded.Storage);
}

std::unique_ptr<PrefsTextSaveStorage> PrefsSaveManager::LoadContainerFromPrefs(
    const platform::storage::PreferenceStore& prefs, std::string_view key) {
    return LoadContainerFromString(prefs.GetString(key));
}

void PrefsSaveManager::SaveContainerToPrefs(ISaveStorage& container, platform::storage::PreferenceStore& prefs,
                                            std::string_view key) {
    // Only sets the value. Flushing the store with Save() is left to the caller.
    prefs.SetString(key, container.GetJson());
}

// ---- loading ----

std::shared_ptr<ICredentialStorage> PrefsSaveManager::Credentials() const {
    // Not owned: the container that made the manager keeps the storage.
    return std::shared_ptr<ICredentialStorage>(std::shared_ptr<void>(), &_credentials);
}

// Secrets are scoped by file name, for example "abc" gives "abc/", so the secrets of two profiles
// with different file names do not collide.
std::string PrefsSaveManager::ScopeOf(std::string_view fileName) { return std::string(fileName) + "/"; }

// The key finds the text and the file name scopes the secrets. A key without a text reads as an
// empty container.
PrefsSaveManager::LoadedContainer PrefsSaveManager::ReadStored(std::string_view key, std::string_view fileName) {
    // Reading a container writes nothing to the store, so its text stays put.
    const std::string* stored = _prefs.Find(key);
    const std::string_view text = stored != nullptr ? std::string_view(*stored) : std::string_view();
    LoadedContainer loaded = ReadContainer(text, Credentials(), ScopeOf(fileName));
    // The text has to be archived now, since the next save writes the empty replacement over the
    // same key.
    if (loaded.Damaged) KeepDamaged(key, text);
    return loaded;
}

void PrefsSaveManager::KeepDamaged(std::string_view key, std::string_view text) {
    DamagedSaveArchive::KeepAndReport(_folders, key, text);
}

void PrefsSaveManager::LoadContainers() {
    // Must come first: MarkRecovered writes the whole set back, so marks not yet read would be
    // lost with the first new one.
    ReadRecoveredMarks();

    // The common container.
    std::string commonKey;
    // The plain key wins, and the channel's key is tried only in its absence: a channel "Beta"
    // looks for the common key followed by "_beta". Saves go to the plain key alone, so a
    // container found by channel is read only until the first save.
    if (_prefs.Has(kCommonKey)) {
        core::LogSystem::Trace("[SAVE] Loading save: " + std::string(kCommonKey));
        commonKey = kCommonKey;
    } else {
        const std::string channel = GetSaveChannel();
        std::string name;
        if (channel.empty()) {
            core::LogSystem::Trace("[Save] No save_channel found");
        } else {
            name = std::string(kCommonKey) + "_" + channel;
        }
        if (!name.empty() && _prefs.Has(name)) {
            core::LogSystem::Trace("[SAVE] saveName by channel is " + name);
            core::LogSystem::Trace("[SAVE] Loading save: " + name);
            commonKey = name;
        }
    }
    bool commonDamaged = false;
    if (commonKey.empty()) {
        core::LogSystem::Trace("[SAVE] Create new saves");
        _commonStorage = ReadContainer({}, Credentials(), ScopeOf(kCommonKey)).Storage;
    } else {
        // The scope is the common key even when the text came from the channel's key, so secrets
        // are found again once the container is saved under the plain key.
        LoadedContainer common = ReadStored(commonKey, kCommonKey);
        _commonStorage = std::move(common.Storage);
        commonDamaged = common.Damaged;
    }

    // The profiles.
    std::optional<std::vector<SaveStorageReference>> references;
    // Three outcomes follow. A list that decodes is loaded, an absent list means a new player and
    // creates the default profile, and a list that does not decode makes the whole common
    // container count as damaged.
    if (!commonDamaged) {
        try {
            references = _commonStorage->TryGet<std::vector<SaveStorageReference>>(kReferenceListKey);
        } catch (const std::exception&) {
            KeepDamaged(commonKey, _prefs.GetString(commonKey));
            commonDamaged = true;
        }
    }
    // Without a readable common container the default profile is read from
    // its own text rather than replaced by an empty one.
    if (commonDamaged) {
        references = std::vector<SaveStorageReference>{
            {std::string(kDefaultDisplayName), std::string(kDefaultFileName)}};
    }
    if (references) {
        for (const auto& reference : *references) {
            // A listed profile without a stored text is skipped, and the next save drops it from
            // the list, because the list is rebuilt from the loaded entries.
            if (!_prefs.Has(reference.DisplayName)) continue;
            core::LogSystem::Trace("[SAVE] Load storage: " + reference.DisplayName);
            LoadedContainer loaded = ReadStored(reference.DisplayName, reference.FileName);
            if (loaded.Damaged) MarkRecovered(reference.FileName);
            AddEntry(std::make_unique<SaveStorageReference>(reference), std::move(loaded.Storage));
        }
    } else {
        CreateStorage(kDefaultDisplayName, kDefaultFileName);
    }
    // Reached with an empty list, or when none of the listed profiles has a text. The rest of the
    // class counts on at least one profile after loading.
    if (FirstEntry() == nullptr) {
        core::LogSystem::Warning("[PrefsSaveManager] No containers found!");
        CreateStorage(kDefaultDisplayName, kDefaultFileName);
        // With the common container damaged and no default text either, this empty profile also
        // replaces lost progress and is marked like a damaged one.
        if (commonDamaged) MarkRecovered(kDefaultFileName);
    }

    // The active profile.
    std::optional<std::string> activeId;
    try {
        // An id that does not decode is ignored. Like an absent id or one naming a profile that
        // was not loaded, it leads to the first entry.
        activeId = _commonStorage->TryGet<std::string>(kActiveStorageIdKey);
    } catch (const std::exception&) {
    }
    Entry* active = activeId ? FindEntry(*activeId) : nullptr;
    Activate(active != nullptr ? active : FirstEntry());
}

bool PrefsSaveManager::TryLoadDevelopmentSave() {
    std::filesystem::path path;
    try {
        path = _folders.ResolveAppData(kDevelopmentSaveFile);
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[SAVE] Editor mode! ") + error.what());
        return false;
    }
    core::LogSystem::Trace("[SAVE] Editor mode! Try load from path: " + path.string());
    // Passing an error code selects the overload that does not throw, so a path that cannot be
    // examined counts as having no file.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path, missing)) {
        core::LogSystem::Trace("[SAVE] Editor mode! Config not found on path: " + path.string());
        return false;
    }
    core::LogSystem::Trace("[SAVE] Editor mode! Config found on path: " + path.string());
    std::string text;
    try {
        auto document = nlohmann::ordered_json::parse(platform::storage::AtomicFile::ReadAll(path));
        if (!document.is_object()) throw std::runtime_error("not a JSON object");
        // The identity in the file gives way to this device's own: the server id is the backend's
        // stored one, or empty without a backend, and the team fields are emptied.
        document["my_server_id"] = _backend != nullptr ? _backend->GetStoredProfileId() : std::string();
        document["my_team_id"] = "";
        document["my_team_role"] = "";
        // Compact output without ASCII escaping. The replace handler swaps invalid UTF-8 for the
        // replacement character, where the default handler would throw.
        text = document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception& error) {
        core::LogSystem::Error("[SAVE] Editor mode! Config on path " + path.string() + " cannot be read: " + error.what());
        return false;
    }
    // Active while the acceptance copies its lives state.
    auto profile = ReadContainer(text, Credentials(), ScopeOf(kDefaultFileName)).Storage;
    // The raw pointer must be taken before the move below, which leaves profile null. The storage
    // itself stays at its address. AcceptSaveData copies the lives state from the active storage,
    // so making this one active keeps the file's own lives.
    _activeStorage = profile.get();
    _activeStorageReference = nullptr;
    _retired.push_back(std::move(profile));
    // An accepted text is written to the preferences as the default profile, so a development run
    // replaces the profile stored there.
    AcceptSaveData(text);
    core::LogSystem::Trace(Format("[SAVE] Editor mode! Save loaded with progress: {0}",
                                  _activeStorage ? _activeStorage->GetCurrentLevel() : 0));
    return true;
}

// ---- the storage map ----

PrefsSaveManager::Entry* PrefsSaveManager::AddEntry(std::unique_ptr<SaveStorageReference> reference,
                                                    std::unique_ptr<PrefsTextSaveStorage> storage) {
    Entry entry{std::move(reference), std::move(storage)};
    // The slot freed last is reused first: after slots 1 and 3 were removed in that order, the
    // next profile goes into 3. Appending may move the entries, so an Entry pointer must not be
    // held across a later call. Pointers to the storages themselves survive, because each has its
    // own allocation.
    if (!_freeSlots.empty()) {
        const std::size_t slot = _freeSlots.back();
        _freeSlots.pop_back();
        _storages[slot] = std::move(entry);
        return &_storages[slot];
    }
    _storages.push_back(std::move(entry));
    return &_storages.back();
}

PrefsSaveManager::Entry* PrefsSaveManager::FindEntry(std::string_view fileName) {
    for (auto& entry : _storages) {
        // A null Reference marks a free slot. With duplicate file names the first slot wins.
        if (entry.Reference && entry.Reference->FileName == fileName) return &entry;
    }
    return nullptr;
}

// First in slot order, which need not be the order of creation, since a new profile may sit in a
// reused slot.
PrefsSaveManager::Entry* PrefsSaveManager::FirstEntry() {
    for (auto& entry : _storages) {
        if (entry.Reference) return &entry;
    }
    return nullptr;
}

// Both pointers are borrowed from the entry and always change together; null clears both.
void PrefsSaveManager::Activate(Entry* entry) {
    _activeStorage = entry != nullptr ? entry->Storage.get() : nullptr;
    _activeStorageReference = entry != nullptr ? entry->Reference.get() : nullptr;
}

// Storage and reference are moved aside, not destroyed, so pointers and references handed out
// earlier remain valid. The entry is left with a null Reference, which is how the loops recognise
// a free slot.
void PrefsSaveManager::Retire(Entry& entry) {
    _retired.push_back(std::move(entry.Storage));
    _retiredReferences.push_back(std::move(entry.Reference));
}

// Leaves no common storage behind, so LoadContainers has to run before anything saves or reads the
// common container.
void PrefsSaveManager::RetireAll() {
    for (auto& entry : _storages) {
        if (entry.Reference) Retire(entry);
    }
    _storages.clear();
    _freeSlots.clear();
    if (_commonStorage) _retired.push_back(std::move(_commonStorage));
    _activeStorage = nullptr;
    _activeStorageReference = nullptr;
}

// The generated file name identifies the profile, while the display name is the preference key its
// text is saved under.
const SaveStorageReference& PrefsSaveManager::CreateStorage(std::string_view displayName) {
    return CreateStorage(displayName, NewGuidText());
}

// The new profile exists only in memory until the next save and is not made active here. The
// returned reference stays valid even after the profile is removed, since retiring keeps the
// object.
const SaveStorageReference& PrefsSaveManager::CreateStorage(std::string_view displayName, std::string_view fileName) {
    auto reference = std::make_unique<SaveStorageReference>();
    reference->DisplayName = displayName;
    reference->FileName = fileName;
    auto storage = ReadContainer({}, Credentials(), ScopeOf(fileName)).Storage;
    return *AddEntry(std::move(reference), std::move(storage))->Reference;
}

void PrefsSaveManager::RemoveStorage(std::string_view fileName) {
    Entry* entry = FindEntry(fileName);
    if (entry == nullptr) return;
    // Has to be compared before Retire, which empties entry->Storage.
    const bool wasActive = entry->Storage.get() == _activeStorage;
    Retire(*entry);
    // The entry's distance from the start of the array is its slot number. The slot is kept, not
    // erased, so the other entries do not move.
    _freeSlots.push_back(static_cast<std::size_t>(entry - _storages.data()));
    // The first remaining profile takes over; when none is left, there is no active storage.
    if (wasActive) Activate(FirstEntry());
}

void PrefsSaveManager::SetActiveStorage(std::string_view fileName) {
    // An unknown file name leaves the active profile as it is.
    if (Entry* entry = FindEntry(fileName)) Activate(entry);
}

std::vector<SaveStorageReference> PrefsSaveManager::GetAvailableStorageReferences() const {
    std::vector<SaveStorageReference> references;
    for (const auto& entry : _storages) {
        if (entry.Reference) references.push_back(*entry.Reference);
    }
    return references;
}

// ---- saving ----

void PrefsSaveManager::Save(bool forceNow) {
    if (forceNow) {
        RunSave();
    } else {
        // Any number of unforced requests within a frame end in a single save at the next
        // LateTick.
        _markForSave = true;
    }
}

void PrefsSaveManager::LateTick() {
    if (_markForSave) RunSave();
}

// Saves whether or not a save was requested, so changes made without a request are kept too.
void PrefsSaveManager::Dispose() { RunSave(); }

void PrefsSaveManager::RunSave() {
    // Fired before anything is turned into text, so that what listeners write into the containers
    // is part of this save.
    _signalBus.Fire(SaveSignal{_commonStorage.get(), _activeStorage});
    // The list and the active id are refreshed before the common container is written below.
    // Without an active profile the id is stored as an empty text.
    _commonStorage->Set(kReferenceListKey, GetAvailableStorageReferences());
    _commonStorage->Set<std::string>(kActiveStorageIdKey,
                                     _activeStorageReference ? _activeStorageReference->FileName : std::string());
    for (auto& entry : _storages) {
        if (!entry.Reference) continue;
        core::LogSystem::Trace("[SAVE] Save container to pref: " + entry.Reference->DisplayName);
        // GetJson returns a buffer that the next call reuses, so the text is handed to the store
        // at once.
        _prefs.SetString(entry.Reference->DisplayName, entry.Storage->GetJson());
    }
    core::LogSystem::Trace("[SAVE] Save container to pref: " + std::string(kCommonKey));
    _prefs.SetString(kCommonKey, _commonStorage->GetJson());
    // Flushed once, after all containers are set, and before listeners are told that the save is
    // done.
    _prefs.Save();
    _signalBus.Fire(PostSaveSignal{});
    // Cleared last: a listener that requests an unforced save during this run does not cause
    // another one at every LateTick.
    _markForSave = false;
}

// ---- reload and the cloud save ----

void PrefsSaveManager::Reload() {
    // Nothing is saved first, so changes made since the last save do not appear in the reloaded
    // containers.
    RetireAll();
    LoadContainers();
}

void PrefsSaveManager::AcceptSaveData(std::string_view data) {
    if (data.empty()) {
        core::LogSystem::Error("[SaveManager] The cloud save holds no save data; the device's profile is kept");
        return;
    }
    // Loading moves any secrets in the cloud text into the default profile's scope, the one the
    // reloaded profile will use.
    LoadedContainer loaded = ReadContainer(data, Credentials(), ScopeOf(kDefaultFileName));
    // No container has been touched yet, so returning here leaves the device's profiles in place;
    // the rejected text is archived.
    if (loaded.Damaged) {
        KeepDamaged(kCloudSaveName, data);
        core::LogSystem::Error("[SaveManager] The cloud save cannot be read; the device's profile is kept");
        return;
    }
    PrefsTextSaveStorage& profile = *loaded.Storage;

    // The lives state stays the device's.
    const std::string livesKey = profile.GetEnergyManagerSettingsKey();
    // The stored text is copied as it is, without decoding. If the device has no lives state, the
    // one from the cloud is erased rather than adopted.
    const std::string* lives = _activeStorage != nullptr ? _activeStorage->Data.Find(livesKey) : nullptr;
    if (lives != nullptr) {
        profile.Data.SetText(livesKey, *lives);
    } else {
        profile.Data.Erase(livesKey);
    }

    core::LogSystem::Trace("[SaveManager] Accept new save_data: " + profile.GetMyServerId());
    // Taken after the lives state was exchanged, so the text to be stored contains the device's
    // value.
    const std::string text = ValidateSaveData(profile);
    // The new common container holds nothing but a list with the default profile. Other profiles
    // are therefore no longer listed, and with no active id the reload picks the default one.
    PrefsTextSaveStorage common;
    common.Set(kReferenceListKey, std::vector<SaveStorageReference>{
                                      {std::string(kDefaultDisplayName), std::string(kDefaultFileName)}});
    _prefs.SetString(kCommonKey, common.GetJson());
    _prefs.SetString(kDefaultDisplayName, text);
    // The accepted save replaces whatever was recovered. The marks must go before Reload, which
    // reads them from the preferences again.
    _recovered.clear();
    _prefs.DeleteKey(kRecoveredKey);
    _prefs.Save();

    Reload();
    if (_activeStorage != nullptr) {
        // Set on the reloaded storage, as the one read above is discarded. These two values reach
        // the preferences only with the next save.
        _activeStorage->SetLatestRewardVersion(_version.Version);
        _activeStorage->SetNeedUpdate(false);
    }
    // Listeners to the reload come before the level signals, and by then the active storage is
    // already the new one.
    _signalBus.Fire(SaveReloadSignal{});
    const std::int32_t level = _activeStorage != nullptr ? _activeStorage->GetCurrentLevel() : 0;
    core::LogSystem::Trace(Format("[SaveManager] New level: {0}", level));
    _signalBus.TryFire(LevelSettingsUpdatedSignal{level});
    _signalBus.TryFire(AnalyticsLevelProgressSignal{level});
    if (!_useProjectConfig) _signalBus.TryFire(LevelProgressSignal{level});
}

std::string PrefsSaveManager::GetSaveChannel() const {
    // An absent channel gives an empty text, which LoadContainers takes as having no channel
    // container to look for.
    if (!_prefs.Has(kChannelKey)) return std::string();
    return LowerAscii(_prefs.GetString(kChannelKey));
}

std::string PrefsSaveManager::ValidateSaveData(ISaveStorage& storage) { return ValidatedSaveText(storage.GetJson()); }

// ---- export and diagnostics ----

std::vector<std::uint8_t> PrefsSaveManager::GetSerializablePrefsAsBytes() {
    SerializablePrefs prefs;
    for (const auto& entry : _storages) {
        // Exports the texts last written to the preferences, not the containers in memory, so
        // unsaved changes are missing. The common container is not included.
        if (entry.Reference) prefs.AddValue(entry.Reference->DisplayName, _prefs.GetString(entry.Reference->DisplayName));
    }
    return prefs.AsBytes();
}

void PrefsSaveManager::LogBackupPrefs() const {
    const std::string names = _prefs.GetString(kBackupKey);
    if (names.empty()) return;
    std::size_t start = 0;
    // Walks the names between semicolons. For "a;b" (size 3), start goes 0, 2, 4 and two names are
    // logged. The "<=" also visits the end of "a;" (size 2), where an empty name is logged.
    while (start <= names.size()) {
        std::size_t end = names.find(';', start);
        if (end == std::string::npos) end = names.size();
        const std::string name = names.substr(start, end - start);
        core::LogSystem::Trace("[BACKUP] " + name + " = " + _prefs.GetString(name));
        start = end + 1;
    }
}

// ---- recovered profiles ----

void PrefsSaveManager::ReadRecoveredMarks() {
    _recovered.clear();
    if (!_prefs.Has(kRecoveredKey)) return;
    // With exceptions turned off, a text that does not parse gives a discarded value. That is no
    // array, so it counts as having no marks.
    auto marks = nlohmann::json::parse(_prefs.GetString(kRecoveredKey), nullptr, false);
    if (!marks.is_array()) return;
    for (const auto& mark : marks) {
        if (mark.is_string()) _recovered.insert(mark.get<std::string>());
    }
}

void PrefsSaveManager::MarkRecovered(std::string_view fileName) {
    // Writes only when the name is new to the set; marking a profile twice costs nothing.
    if (_recovered.insert(std::string(fileName)).second) WriteRecoveredMarks();
}

void PrefsSaveManager::WriteRecoveredMarks() {
    // An empty set is stored as an absent key, not as an empty array.
    if (_recovered.empty()) {
        _prefs.DeleteKey(kRecoveredKey);
        return;
    }
    nlohmann::json marks = nlohmann::json::array();
    for (const auto& mark : _recovered) marks.push_back(mark);
    _prefs.SetString(kRecoveredKey, marks.dump());
}

bool PrefsSaveManager::IsActiveStorageRecovered() const {
    // False as well when no profile reference is active.
    return _activeStorageReference != nullptr && _recovered.count(_activeStorageReference->FileName) != 0;
}

void PrefsSaveManager::ClearActiveStorageRecovered() {
    if (_activeStorageReference == nullptr) return;
    auto it = _recovered.find(_activeStorageReference->FileName);
    if (it == _recovered.end()) return;
    // Only the active profile's mark goes; other recovered profiles keep theirs.
    _recovered.erase(it);
    WriteRecoveredMarks();
}

}  // namespace save
