/*
 * Moves a damaged database and its SQLite companions to the first free numbered name, then flushes
 * the folder so that the renames survive a power loss. The main file goes first; if a companion
 * then fails to move, the error is thrown with the main file already at its new name.
 */
#include "platform/storage/DamagedStore.h"

#include "platform/storage/StorageError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace platform::storage {

namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// rename silently replaces its target, so a leftover companion also blocks a name: with only
// "a.damaged-1-wal" present, "a" goes to "a.damaged-2". Links are not followed, so a dangling one
// counts as taken.
bool Taken(const std::filesystem::path& kept) {
    std::error_code error;
    if (std::filesystem::symlink_status(kept, error).type() != std::filesystem::file_type::not_found) return true;
    for (const char* companion : kCompanions) {
        if (std::filesystem::symlink_status(kept.string() + companion, error).type() !=
            std::filesystem::file_type::not_found) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::filesystem::path SetAsideDamagedStore(const std::filesystem::path& file) {
    std::filesystem::path kept;
    for (int n = 1;; ++n) {
        kept = file.string() + ".damaged-" + std::to_string(n);
        if (!Taken(kept)) break;
    }
    if (::rename(file.c_str(), kept.c_str()) != 0) {
        const int error = errno;
        throw StorageError("Cannot move the damaged store " + file.string() + " aside: " + std::strerror(error),
                           FailureOfErrno(error));
    }
    for (const char* companion : kCompanions) {
        const std::string from = file.string() + companion;
        // A companion that does not exist is the normal case and is skipped.
        if (::rename(from.c_str(), (kept.string() + companion).c_str()) != 0 && errno != ENOENT) {
            const int error = errno;
            throw StorageError("Cannot move " + from + " aside: " + std::strerror(error), FailureOfErrno(error));
        }
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // Best effort: the files have already moved, so a folder that cannot be opened is no error.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return kept;
}

}  // namespace platform::storage
