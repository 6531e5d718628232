/*
 * Builds the data folder from the host's application paths and places the preference file inside
 * it.
 */
#include "save/DeviceStorage.h"

#include "platform/engine/host/Host.h"
#include "platform/storage/PreferenceStore.h"

#include <stdexcept>

namespace save {

platform::storage::DataFolder DeviceDataFolder(platform::engine::Host& host) {
    const auto& application = host.Application();
    // Checked before the folder is made, so DevicePreferenceFile fails the same way and resolves
    // nothing against an empty root.
    if (application.persistentDataPath.empty()) throw std::runtime_error("the host has no persistent data path");
    return platform::storage::DataFolder(application.persistentDataPath, application.streamingAssetsPath);
}

std::filesystem::path DevicePreferenceFile(platform::engine::Host& host) {
    return DeviceDataFolder(host).Resolve(platform::storage::PreferenceStore::DefaultFileName);
}

}  // namespace save
