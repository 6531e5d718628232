#pragma once
// The two folders the game may touch: the persistent data folder (the only
// place anything is written, created on demand) and the read-only app data
// folder (content/). Names given relative to either are resolved lexically
// and refused when absolute or when ".." would leave the folder, so outside
// input (a server's file name, a tag) can never point elsewhere. The check is
// lexical: a symbolic link placed inside a folder by its owner is trusted.

#include <filesystem>
#include <string_view>

namespace platform::storage {

class DataFolder {
public:
    // Both paths are made absolute; nothing is created yet.
    DataFolder(std::filesystem::path persistentPath, std::filesystem::path appDataPath);

    const std::filesystem::path& PersistentPath() const { return _persistent; }
    const std::filesystem::path& AppDataPath() const { return _appData; }

    // Creates the persistent folder (and its parents) when missing; returns it.
    const std::filesystem::path& EnsurePersistent() const;

    // `relative` inside the persistent folder, e.g. "cfg/patch_level.json".
    // Throws StorageError for an empty or absolute name, a NUL byte, or a name
    // that leaves the folder or names the folder itself.
    std::filesystem::path Resolve(std::string_view relative) const;
    // The same inside the app data folder.
    std::filesystem::path ResolveAppData(std::string_view relative) const;

private:
    std::filesystem::path _persistent;
    std::filesystem::path _appData;
};

}  // namespace platform::storage
