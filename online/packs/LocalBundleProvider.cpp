#include "online/packs/IBundleProvider.h"

#include <fstream>
#include <system_error>
#include <sstream>

namespace online {

namespace {

// Asset paths come from content and downloaded level data: only a relative
// path that stays inside the folder is read.
bool StaysInside(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

void LocalBundleProvider::GetAssetFromBundleAsync(const std::string& assetPath, AssetCallback callback) {
    if (!callback) return;
    const std::filesystem::path relative(assetPath);
    if (_folder.empty() || !StaysInside(relative)) {
        callback(std::nullopt);
        return;
    }
    const std::filesystem::path path = _folder / relative;
    std::error_code error;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, error)) file.open(path, std::ios::binary);
    if (!file.is_open()) {
        callback(std::nullopt);
        return;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    callback(bytes.str());
}

}  // namespace online
