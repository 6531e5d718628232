#pragma once
// Whole-file writes that a crash cannot tear: the bytes go to a temporary
// file in the same folder, are flushed to the disk, and the temporary file is
// renamed over the target, so a reader sees the old content or the new one,
// never a mix. Missing parent folders are created; a target that exists keeps
// its permission bits. Bytes travel in std::string (any byte values).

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
};

}  // namespace platform::storage
