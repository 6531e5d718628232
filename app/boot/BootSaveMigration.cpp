#include "app/boot/BootSaveMigration.h"

#include "platform/log/Debug.h"
#include "save/PrefsSaveManager.h"
#include "save/SaveStorageReference.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace app {
namespace {

constexpr std::string_view kSaveDataKey = "save_data";
constexpr std::string_view kSaveChannelKey = "save_channel";
constexpr std::string_view kReferenceListKey = "reference_list";

std::unique_ptr<save::PrefsTextSaveStorage> ReadFromContainer(const platform::storage::PreferenceStore& prefs,
                                                              std::string_view containerKey) {
    auto container = save::PrefsSaveManager::LoadContainerFromString(prefs.GetString(containerKey));
    if (!container) return nullptr;
    auto references = container->TryGet<std::vector<save::SaveStorageReference>>(kReferenceListKey);
    if (!references) return nullptr;
    for (const auto& reference : *references) {
        if (prefs.Has(reference.DisplayName)) {
            return save::PrefsSaveManager::LoadContainerFromString(prefs.GetString(reference.DisplayName));
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<save::PrefsTextSaveStorage> BootSaveMigration::ReadLocalProfile(
    const platform::storage::PreferenceStore& prefs) {
    try {
        if (prefs.Has(kSaveDataKey)) return ReadFromContainer(prefs, kSaveDataKey);
        platform::log::Debug::Log(
            "[Initialize] No saves [save_data] found in the preference store, looking for older saves");
        if (!prefs.Has(kSaveChannelKey)) return nullptr;
        std::string key = std::string(kSaveDataKey) + "_" + prefs.GetString(kSaveChannelKey);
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
    save::PrefsTextSaveStorage container;
    container.Set(kReferenceListKey,
                  std::vector<save::SaveStorageReference>{{std::string(save::PrefsSaveManager::kDefaultDisplayName),
                                                           std::string(save::PrefsSaveManager::kDefaultFileName)}});
    prefs.SetString(kSaveDataKey, container.GetJson());
    prefs.SetString(save::PrefsSaveManager::kDefaultDisplayName, validated);
    prefs.Save();
}

std::string BootSaveMigration::ValidateProfileJson(std::string_view json) {
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!object.is_object()) throw std::invalid_argument("[Initialize] The profile is not a JSON object");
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
            if (!object.contains(repaired)) object[repaired] = std::move(value);
        }
    }
    return object.dump();
}

}  // namespace app
