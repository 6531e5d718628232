#pragma once
// The game's save service: the profile containers held in memory, the active
// one handed to every component, and their writing to the preference store.
//
// Protocol (main thread only):
// - The containers are all loaded when the manager is made, before any
//   component reads a profile. GetActiveStorage is the profile to read and
//   change; changes stay in memory until a save.
// - Save(false) marks a save for the end of the frame (any number of calls in
//   one frame give one save); Save(true) saves at once and settles a pending
//   mark. A save fires SaveSignal, writes every container, flushes the store,
//   then fires PostSaveSignal.
// - AcceptSaveData and Reload replace the profile objects: holders of
//   profile-derived state read GetActiveStorage again on SaveReloadSignal.
// - Between RemoveStorage of the last profile and the next SetActiveStorage
//   nothing is active: GetActiveStorage and GetActiveStorageReference give
//   nullptr.

#include "save/ISaveStorage.h"
#include "save/SaveStorageReference.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace save {

class ISaveManager {
public:
    virtual ~ISaveManager() = default;

    // A new empty profile under a new GUID file name (not active, not written).
    virtual const SaveStorageReference& CreateStorage(std::string_view displayName) = 0;
    virtual const SaveStorageReference& CreateStorage(std::string_view displayName, std::string_view fileName) = 0;
    // Removes the first storage of that file name; its text stays in the store.
    virtual void RemoveStorage(std::string_view fileName) = 0;
    virtual void SetActiveStorage(std::string_view fileName) = 0;
    virtual std::vector<SaveStorageReference> GetAvailableStorageReferences() const = 0;
    virtual ISaveStorage* GetActiveStorage() = 0;
    virtual const SaveStorageReference* GetActiveStorageReference() const = 0;
    virtual ISaveStorage& GetCommonStorage() = 0;
    virtual void Save(bool forceNow) = 0;
    // The last saved text of every profile, as UTF-8 bytes of SerializablePrefs.
    virtual std::vector<std::uint8_t> GetSerializablePrefsAsBytes() = 0;
    virtual void Reload() = 0;
    // Installs a profile text that came from the cloud as the one profile "Profile".
    virtual void AcceptSaveData(std::string_view data) = 0;
    // The lower-cased "save_channel" of an earlier release, or "".
    virtual std::string GetSaveChannel() const = 0;
    // The profile as compact JSON, dotted keys repaired.
    virtual std::string ValidateSaveData(ISaveStorage& storage) = 0;

    // Whether the active profile started empty because its stored text could
    // not be read. Such a profile must not replace a cloud save that holds
    // more progress; the mark lasts (across restarts) until it is cleared.
    virtual bool IsActiveStorageRecovered() const = 0;
    // Clears that mark of the active profile (its progress was checked
    // against the cloud save).
    virtual void ClearActiveStorageRecovered() = 0;
};

}  // namespace save
