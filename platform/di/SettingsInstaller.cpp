/*
 * Turns an installer's asset name into the path of its settings file, under the content folder of
 * a given, a container's or the current Host. It only composes the path; whether the file exists
 * shows when it is read.
 */
#include "platform/di/SettingsInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"

namespace platform::di::detail {

std::filesystem::path SettingsFile(engine::Host* host, std::string_view assetName) {
    // Keeps the result directly inside the settings folder: "Map/Time" throws, while
    // "TimeManagerInstaller" gives settings/TimeManagerInstaller.json.
    if (assetName.empty() || assetName.find_first_of("/\\") != std::string_view::npos || assetName == "." ||
        assetName == "..") {
        throw DiException("installer asset name \"" + std::string(assetName) + "\" is not a plain file name");
    }
    if (host == nullptr) {
        throw DiException("installer \"" + std::string(assetName) + "\": no Host to find the content folder with");
    }
    return host->Application().streamingAssetsPath / "settings" / (std::string(assetName) + ".json");
}

std::filesystem::path SettingsFile(const DiContainer& container, std::string_view assetName) {
    // The container's own Host wins; the current one is only a fallback.
    return SettingsFile(container.host() != nullptr ? container.host() : engine::Host::TryCurrent(), assetName);
}

std::filesystem::path SettingsFile(std::string_view assetName) { return SettingsFile(engine::Host::TryCurrent(), assetName); }

}  // namespace platform::di::detail
