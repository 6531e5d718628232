#pragma once
// Whole-file writes that a crash cannot tear: the bytes go to a temporary
// file in the same folder, are flushed to the disk, and the temporary file is
// renamed over the target, so a reader sees the old content or the new one,
// never a mix. Missing parent folders are created (and flushed in their
// parents); a target that exists keeps its permission bits. Bytes travel in
// std::string (any byte values). A process that dies midway leaves its
// temporary file (".<name>.tmp-<pid>-<n>"); RemoveStaleTemporaries clears
// them at the next start.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::storage {

class AtomicFile {
public:
    // Throws StorageError naming the file; the old content is then untouched
    // and no temporary file is left behind.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
    // The whole file. Throws StorageError naming the file when it cannot be read.
    static std::string ReadAll(const std::filesystem::path& path);
    // Removes the temporary files of other processes' writes under `folder`
    // (recursively, links not followed); the number removed. Only for a
    // folder no other process writes in at the time (see FolderLock).
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
};

}  // namespace platform::storage
