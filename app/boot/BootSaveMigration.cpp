/*
 * Finds the player's profile in the preference store and writes it back in a single layout.
 * Reading goes from a container text to its reference list, then to the first listed name that the
 * store holds, whose text becomes the returned profile. Rewriting checks the profile's JSON first,
 * then keeps unreadable old texts aside, and only then sets the two preferences, so a throw in the
 * early steps leaves the stored values as they were.
 */
#include "app/boot/BootSaveMigration.h"

#include "core/logging/LogSystem.h"
#include "save/DamagedSaveArchive.h"
#include "save/PrefsSaveManager.h"
#include "save/SaveStorageReference.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <vector>

namespace app {
namespace {

constexpr std::string_view kSaveDataKey = "save_data";
constexpr std::string_view kSaveChannelKey = "save_channel";
constexpr std::string_view kReferenceListKey = "reference_list";

std::vector<save::SaveStorageReference> DefaultReferences() {
    return {{std::string(save::PrefsSaveManager::kDefaultDisplayName),
             std::string(save::PrefsSaveManager::kDefaultFileName)}};
}

// The reference list of a container text; nullopt for a container without
// one. A container that cannot be read lists the default profile, as the save
// manager reads it, so an intact profile is not taken for a missing one.
std::optional<std::vector<save::SaveStorageReference>> ReadReferences(std::string_view text) {
    auto container = save::PrefsSaveManager::ReadContainer(text, nullptr, std::string());
    if (container.Damaged) return DefaultReferences();
    try {
        // A list that makes TryGet throw falls back to the default profile like a damaged
        // container; an absent list stays nullopt, which ReadFromContainer turns into nullptr.
        return container.Storage->TryGet<std::vector<save::SaveStorageReference>>(kReferenceListKey);
    } catch (const std::exception&) {
        return DefaultReferences();
    }
}

std::unique_ptr<save::PrefsTextSaveStorage> ReadFromContainer(const platform::storage::PreferenceStore& prefs,
                                                              std::string_view containerKey) {
    auto references = ReadReferences(prefs.GetString(containerKey));
    if (!references) return nullptr;
    // The first reference whose display name is a stored key decides the result. With A and B
    // listed and only B stored, B is read; if A is stored but damaged, the search ends there and B
    // is not tried.
    for (const auto& reference : *references) {
        if (prefs.Has(reference.DisplayName)) {
            // A profile that cannot be read is left as it is stored: the save
            // manager keeps it aside and marks the fresh one recovered.
            auto profile = save::PrefsSaveManager::ReadContainer(prefs.GetString(reference.DisplayName), nullptr,
                                                                 std::string());
            if (profile.Damaged) return nullptr;
            return std::move(profile.Storage);
        }
    }
    return nullptr;
}

bool Unreadable(std::string_view key, std::string_view text) {
    // An empty text has no content to keep, so it may be overwritten without an archive copy.
    if (text.empty()) return false;
    auto container = save::PrefsSaveManager::ReadContainer(text, nullptr, std::string());
    if (container.Damaged) return true;
    // Only the container needs the second check: its text can parse and still hold a reference
    // list that throws, the case ReadReferences answers with the default list.
    if (key != kSaveDataKey) return false;
    try {
        container.Storage->TryGet<std::vector<save::SaveStorageReference>>(kReferenceListKey);
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

// Keeps an unreadable text stored under `key` aside before it is replaced;
// throws when it cannot be kept, so that nothing is written over it.
void KeepBeforeReplacing(const platform::storage::PreferenceStore& prefs, std::string_view key) {
    if (!prefs.Has(key)) return;
    const std::string text = prefs.GetString(key);
    if (!Unreadable(key, text)) return;
    const auto folder = prefs.File().parent_path();
    if (!save::DamagedSaveArchive::KeepAndReport(platform::storage::DataFolder(folder, folder), key, text)) {
        throw std::runtime_error("[Initialize] The unreadable save \"" + std::string(key) +
                                 "\" could not be kept aside; it is not replaced");
    }
}

}  // namespace

std::unique_ptr<save::PrefsTextSaveStorage> BootSaveMigration::ReadLocalProfile(
    const platform::storage::PreferenceStore& prefs) {
    try {
        // Once "save_data" exists it alone decides; if it yields no profile, the channel key is
        // not tried.
        if (prefs.Has(kSaveDataKey)) return ReadFromContainer(prefs, kSaveDataKey);
        core::LogSystem::Debug(
            "[Initialize] No saves [save_data] found in the preference store, looking for older saves");
        if (!prefs.Has(kSaveChannelKey)) return nullptr;
        std::string key = std::string(kSaveDataKey) + "_" + prefs.GetString(kSaveChannelKey);
        // A channel "Beta" gives "save_data_beta". The lambda takes unsigned char because
        // std::tolower is undefined for negative char values.
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!prefs.Has(key)) return nullptr;
        return ReadFromContainer(prefs, key);
    } catch (...) {
        return nullptr;
    }
}

void BootSaveMigration::RewriteLocalSave(platform::storage::PreferenceStore& prefs,
                                         save::PrefsTextSaveStorage& profile) {
    const std::string validated = ValidateProfileJson(profile.GetJson());
    KeepBeforeReplacing(prefs, kSaveDataKey);
    KeepBeforeReplacing(prefs, save::PrefsSaveManager::kDefaultDisplayName);
    // The new container lists just the default profile, so a profile found under another display
    // name moves to the default one and its old entry stays in the store. From then on
    // ReadLocalProfile finds "save_data" and no longer looks at the channel key.
    save::PrefsTextSaveStorage container;
    container.Set(kReferenceListKey,
                  std::vector<save::SaveStorageReference>{{std::string(save::PrefsSaveManager::kDefaultDisplayName),
                                                           std::string(save::PrefsSaveManager::kDefaultFileName)}});
    prefs.SetString(kSaveDataKey, container.GetJson());
    prefs.SetString(save::PrefsSaveManager::kDefaultDisplayName, validated);
    prefs.Save();
}

std::string BootSaveMigration::ValidateProfileJson(std::string_view json) {
    // With exceptions switched off, broken text parses to a discarded value, which is not an
    // object, so it takes the same throw as valid JSON such as [1].
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!object.is_object()) throw std::invalid_argument("[Initialize] The profile is not a JSON object");
    // The keys are copied first because the loop below erases and adds members, which would
    // invalidate an iteration over the object itself.
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    for (const auto& key : keys) {
        if (key == "ad_energy_reward_records") {
            object.erase(key);
        } else if (key.find('.') != std::string::npos) {
            nlohmann::ordered_json value = std::move(object[key]);
            object.erase(key);
            std::string repaired = key;
            std::replace(repaired.begin(), repaired.end(), '.', '_');
            // {"a.b":1} becomes {"a_b":1}, while {"a.b":1,"a_b":2} keeps only the 2. If two dotted
            // keys repair to the same name, the earlier one wins. Only top-level keys are looked
            // at.
            if (!object.contains(repaired)) object[repaired] = std::move(value);
        }
    }
    return object.dump();
}

}  // namespace app
