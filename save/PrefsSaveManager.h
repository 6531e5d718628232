#pragma once
// The save manager over the device's preference store.
//
// Stored entries (all texts): "save_data", the common container, holding
// "reference_list" (the profiles, {"Value":[{"DisplayName":..,"FileName":..}]})
// and "active_storage_id" (the active profile's FileName, "" for none); each
// profile's container under its DisplayName ("Profile" by default); read
// only: "save_channel" and "save_data_" + channel of earlier releases, and
// "backup_prefs". A container text that is not a JSON object is read as a
// legacy (Base64, binary-serialised) container.
//
// Protocol: made once in the project context (SaveManagerInstaller), where
// it loads every container; late-ticked (runs a marked save) and disposed
// (saves at once). Each container keeps its secrets in the credential
// storage under "<FileName>/" ("save_data/" for the common one): an old
// "user_password" leaves the map as the container is read, before anything
// can save or push it.
//
// A container whose text can be read neither as JSON nor as a legacy
// container starts empty, as before, but its text is first kept in
// DamagedSaveArchive and an error is logged; a damaged common container
// falls back to the default profile "Profile", read from its own text. A
// profile that starts empty this way is marked recovered (in the store, under
// "recovered_storage_ids", so the mark outlives restarts) until the backend
// push has found that the cloud save holds no more progress, or a cloud save
// is accepted. AcceptSaveData refuses an empty or unreadable text (kept aside
// too) and changes nothing.
//
// Profile objects that Reload, AcceptSaveData or RemoveStorage replace stay
// alive (unchanged, no longer saved) for the manager's life, so components
// that still hold one before SaveReloadSignal never touch freed memory.

#include "core/runtime/GameVersion.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/Inject.h"
#include "save/ICredentialStorage.h"
#include "save/ISaveManager.h"
#include "save/PrefsTextSaveStorage.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace platform::storage {
class DataFolder;
class PreferenceStore;
}  // namespace platform::storage
namespace online {
class ISaveBackend;
}

namespace save {

class PrefsSaveManager final : public ISaveManager,
                               public platform::di::IInitializable,
                               public platform::di::ILateTickable,
                               public platform::di::IDisposable {
public:
    static constexpr std::string_view kCommonKey = "save_data";
    static constexpr std::string_view kChannelKey = "save_channel";
    static constexpr std::string_view kBackupKey = "backup_prefs";
    static constexpr std::string_view kRecoveredKey = "recovered_storage_ids";
    static constexpr std::string_view kDefaultDisplayName = "Profile";
    static constexpr std::string_view kDefaultFileName = "Profile.dat";
    // Below the app's (read-only) data folder.
    static constexpr std::string_view kDevelopmentSaveFile = "Game/DefaultData/Configs/save.json";

    using Interfaces = platform::di::Interfaces<ISaveManager, platform::di::IInitializable,
                                                platform::di::ILateTickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, core::GameVersion,
                                        platform::di::Id<"UseProjectConfig", bool>, platform::storage::PreferenceStore&,
                                        const platform::storage::DataFolder&, ICredentialStorage&,
                                        online::ISaveBackend*>;

    // Loads every container (see the class comment). `backend` (optional)
    // gives the profile id for the development save file; `folders` is where
    // damaged texts are kept and the development file is looked for. The
    // development file is read only when `useProjectConfig` is set and the
    // host runs as the editor.
    PrefsSaveManager(platform::signals::SignalBus& signalBus, core::GameVersion version, bool useProjectConfig,
                     platform::storage::PreferenceStore& prefs, const platform::storage::DataFolder& folders,
                     ICredentialStorage& credentials, online::ISaveBackend* backend);
    ~PrefsSaveManager() override;
    PrefsSaveManager(const PrefsSaveManager&) = delete;
    PrefsSaveManager& operator=(const PrefsSaveManager&) = delete;

    // ---- ISaveManager ----
    const SaveStorageReference& CreateStorage(std::string_view displayName) override;
    const SaveStorageReference& CreateStorage(std::string_view displayName, std::string_view fileName) override;
    void RemoveStorage(std::string_view fileName) override;
    void SetActiveStorage(std::string_view fileName) override;
    std::vector<SaveStorageReference> GetAvailableStorageReferences() const override;
    ISaveStorage* GetActiveStorage() override { return _activeStorage; }
    const SaveStorageReference* GetActiveStorageReference() const override { return _activeStorageReference; }
    ISaveStorage& GetCommonStorage() override { return *_commonStorage; }
    void Save(bool forceNow) override;
    std::vector<std::uint8_t> GetSerializablePrefsAsBytes() override;
    void Reload() override;
    void AcceptSaveData(std::string_view data) override;
    std::string GetSaveChannel() const override;
    std::string ValidateSaveData(ISaveStorage& storage) override;
    bool IsActiveStorageRecovered() const override;
    void ClearActiveStorageRecovered() override;

    // ---- life cycle ----
    void Initialize() override {}
    void LateTick() override;
    void Dispose() override;

    // Logs "[BACKUP] <name> = <text>" for each name listed in "backup_prefs".
    void LogBackupPrefs() const;

    // ---- containers as texts ----
    // A new profile from a stored text: empty for an empty text; the text as
    // JSON, else as a legacy container; else (logged) empty. A text whose
    // current level does not decode counts as unreadable. Secrets go to a
    // memory credential storage.
    static std::unique_ptr<PrefsTextSaveStorage> LoadContainerFromString(std::string_view text);
    static std::unique_ptr<PrefsTextSaveStorage> LoadContainerFromPrefs(const platform::storage::PreferenceStore& prefs,
                                                                        std::string_view key);
    // Stores the container's JSON text under the key (not flushed).
    static void SaveContainerToPrefs(ISaveStorage& container, platform::storage::PreferenceStore& prefs,
                                     std::string_view key);

    struct LoadedContainer {
        std::unique_ptr<PrefsTextSaveStorage> Storage;
        // The text was neither JSON nor a legacy container (or its level does
        // not decode); Storage is empty and Error says why.
        bool Damaged = false;
        std::string Error;
    };
    // LoadContainerFromString with the container's secrets in `credentials`
    // under `scope` (nullptr: in memory), without a log: the caller reports.
    static LoadedContainer ReadContainer(std::string_view text, std::shared_ptr<ICredentialStorage> credentials,
                                         std::string scope);

private:
    struct Entry {
        std::unique_ptr<SaveStorageReference> Reference;
        std::unique_ptr<PrefsTextSaveStorage> Storage;
    };

    void LoadContainers();
    bool TryLoadDevelopmentSave();
    // Reads the container stored under `key`; a damaged text is kept aside.
    LoadedContainer ReadStored(std::string_view key, std::string_view fileName);
    void KeepDamaged(std::string_view key, std::string_view text);
    Entry* AddEntry(std::unique_ptr<SaveStorageReference> reference, std::unique_ptr<PrefsTextSaveStorage> storage);
    Entry* FindEntry(std::string_view fileName);
    Entry* FirstEntry();
    void Activate(Entry* entry);
    void Retire(Entry& entry);
    void RetireAll();
    void RunSave();
    std::shared_ptr<ICredentialStorage> Credentials() const;
    static std::string ScopeOf(std::string_view fileName);
    void ReadRecoveredMarks();
    void MarkRecovered(std::string_view fileName);
    void WriteRecoveredMarks();

    platform::signals::SignalBus& _signalBus;
    core::GameVersion _version;
    platform::storage::PreferenceStore& _prefs;
    const platform::storage::DataFolder& _folders;
    ICredentialStorage& _credentials;
    online::ISaveBackend* _backend;

    // In order of loading and creation; a removed entry leaves an empty slot
    // that the next added storage takes (the most recently freed first).
    std::vector<Entry> _storages;
    std::vector<std::size_t> _freeSlots;
    PrefsTextSaveStorage* _activeStorage = nullptr;
    const SaveStorageReference* _activeStorageReference = nullptr;
    std::unique_ptr<PrefsTextSaveStorage> _commonStorage;
    bool _markForSave = false;
    bool _useProjectConfig = false;
    std::set<std::string, std::less<>> _recovered;
    std::vector<std::unique_ptr<PrefsTextSaveStorage>> _retired;
    std::vector<std::unique_ptr<SaveStorageReference>> _retiredReferences;
};

}  // namespace save
