/*
 * Maps a dotted key to its repaired form. The result views either the caller's key or `buffer`, so
 * both must outlive its use.
 */
#include "save/SaveStorageTextBackend.h"

#include "core/logging/LogSystem.h"

#include <algorithm>

namespace save {

std::string_view SaveStorageTextBackend::RepairKey(std::string_view key, std::string& buffer, bool forWrite) {
    if (key.find('.') == std::string_view::npos) return key;
    if (forWrite) {
        core::LogSystem::Error("[Save] SET: Key [" + std::string(key) + "] contains '.', rename it. Force replace [`.` -> `_`]");
    }
    buffer.assign(key);
    std::replace(buffer.begin(), buffer.end(), '.', '_');
    return buffer;
}

}  // namespace save
