/*
 * Turns relative names into paths under one of two fixed roots. The constructor brings both roots
 * to a normal absolute form, and both Resolve calls go through ResolveUnder, which works on the
 * text of the path alone and creates nothing.
 */
#include "platform/storage/DataFolder.h"

#include "platform/storage/StorageError.h"

#include <string>

namespace platform::storage {

namespace {

std::filesystem::path Normalised(const std::filesystem::path& path) {
    auto result = std::filesystem::absolute(path).lexically_normal();
    // "/data/" has no file name after normalising and becomes "/data"; the bare root "/" has no
    // relative part and stays.
    if (!result.has_filename() && result.has_relative_path()) result = result.parent_path();
    return result;
}

std::filesystem::path ResolveUnder(const std::filesystem::path& root, std::string_view relative) {
    const std::string quoted = "\"" + std::string(relative) + "\"";
    if (relative.empty()) throw StorageError("Data folder path is empty");
    // System calls end a path at the first NUL, so they would open a different name from the one
    // checked.
    if (relative.find('\0') != std::string_view::npos) throw StorageError("Data folder path holds a NUL byte");
    std::filesystem::path path(relative);
    // Joining an absolute path with operator/ would drop the root altogether.
    if (path.has_root_path()) throw StorageError("Data folder path " + quoted + " is absolute");
    int depth = 0;
    std::filesystem::path clean;
    // The depth may never fall below zero, not even for a moment: "a/../b" counts 1, 0, 1 and
    // gives "b", while "a/../../b" counts 1, 0, -1 and is refused.
    for (const auto& part : path) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (--depth < 0) throw StorageError("Data folder path " + quoted + " escapes the folder");
            clean = clean.parent_path();
            continue;
        }
        ++depth;
        clean /= part;
    }
    if (depth == 0) throw StorageError("Data folder path " + quoted + " names the folder itself");
    return root / clean;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path persistentPath, std::filesystem::path appDataPath)
    : _persistent(Normalised(persistentPath)), _appData(Normalised(appDataPath)) {}

const std::filesystem::path& DataFolder::EnsurePersistent() const {
    std::error_code error;
    std::filesystem::create_directories(_persistent, error);
    if (error) throw StorageError("Cannot create the data folder " + _persistent.string() + ": " + error.message());
    return _persistent;
}

std::filesystem::path DataFolder::Resolve(std::string_view relative) const {
    return ResolveUnder(_persistent, relative);
}

std::filesystem::path DataFolder::ResolveAppData(std::string_view relative) const {
    return ResolveUnder(_appData, relative);
}

}  // namespace platform::storage
