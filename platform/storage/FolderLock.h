#pragma once
// An advisory lock that gives one process at a time a folder: an exclusive
// flock on "<folder>/game.lock", held until the object is destroyed (the
// kernel drops it when the process ends, however it ends). The file holds the
// holder's process id, for the message of the one turned away; it is never
// removed, as removing a lock file races with the next taker.
//
// Taking the lock also proves the folder writable: the id is written and
// flushed, so a read-only or full disk shows here, before anything else runs.

#include <filesystem>
#include <string_view>

namespace platform::storage {

class FolderLock {
public:
    static constexpr std::string_view FileName = "game.lock";

    // Throws StorageError: kind Busy (another holder, named in the message
    // by its process id when known), or the kind of the write that failed.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _fd = -1;
};

}  // namespace platform::storage
