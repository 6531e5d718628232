#pragma once
// Where the device keeps the player's data: the host's persistent data
// folder (with the content folder for read-only files). The save manager's
// installer and the boot, which runs before any container, open the same
// preference store through it.

#include "platform/storage/DataFolder.h"

#include <filesystem>

namespace platform::engine {
class Host;
}

namespace save {

// std::runtime_error when the host has no persistent data path.
platform::storage::DataFolder DeviceDataFolder(platform::engine::Host& host);
// The preference store's file ("prefs.sqlite") in that folder.
std::filesystem::path DevicePreferenceFile(platform::engine::Host& host);

}  // namespace save
