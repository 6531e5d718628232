/*
 * Lets code that needs a save manager run against two in-memory storages that a test can fill and
 * inspect directly. Save and AcceptSaveData only append to their lists; neither changes the
 * profile. Creating, removing, activating and reloading storages have no effect.
 */
#pragma once
// An ISaveManager over one in-memory profile ("Profile", "Profile.dat") and a
// common storage; records each Save(forceNow) and each accepted save text.

#include "save/GenericTextSaveStorage.h"
#include "save/ISaveManager.h"
#include "save/SaveDataText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

class ProfileSaveManager final : public save::ISaveManager {
public:
    // Both overloads ignore their arguments and return the same reference, so different names
    // don't give separate storages.
    const save::SaveStorageReference& CreateStorage(std::string_view) override { return _reference; }
    const save::SaveStorageReference& CreateStorage(std::string_view, std::string_view) override { return _reference; }
    void RemoveStorage(std::string_view) override {}
    void SetActiveStorage(std::string_view) override {}
    std::vector<save::SaveStorageReference> GetAvailableStorageReferences() const override { return {_reference}; }
    // The flag affects this call alone: GetActiveStorageReference still returns the profile's
    // reference when there is no active storage here.
    save::ISaveStorage* GetActiveStorage() override { return noActiveStorage ? nullptr : &profile; }
    const save::SaveStorageReference* GetActiveStorageReference() const override { return &_reference; }
    save::ISaveStorage& GetCommonStorage() override { return common; }
    void Save(bool forceNow) override { saves.push_back(forceNow); }
    std::vector<std::uint8_t> GetSerializablePrefsAsBytes() override { return {}; }
    void Reload() override {}
    void AcceptSaveData(std::string_view text) override { accepted.emplace_back(text); }
    std::string GetSaveChannel() const override { return channel; }
    // Works on the storage passed in, not on the profile, and leaves the result to the shared save
    // text validation.
    std::string ValidateSaveData(save::ISaveStorage& storage) override { return save::ValidatedSaveText(storage.GetJson()); }
    bool IsActiveStorageRecovered() const override { return false; }
    void ClearActiveStorageRecovered() override {}

    save::GenericTextSaveStorage profile;
    save::GenericTextSaveStorage common;
    // One entry per Save in call order, so Save(false) then Save(true) gives {false, true}.
    std::vector<bool> saves;
    std::vector<std::string> accepted;  // each AcceptSaveData text
    std::string channel;                // what GetSaveChannel answers
    bool noActiveStorage = false;       // no profile is active (before the first load)

private:
    save::SaveStorageReference _reference{"Profile", "Profile.dat"};
};

}  // namespace test_support
