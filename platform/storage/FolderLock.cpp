/*
 * Takes an exclusive, non-blocking flock on a file in the folder and writes the process id into
 * it. The open descriptor is the lock: the constructor either leaves it in _fd or closes it and
 * throws, and the destructor closes it to let go.
 */
#include "platform/storage/FolderLock.h"

#include "platform/storage/StorageError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace platform::storage {

namespace {

// The holder's id as written, or "" when it cannot be read.
std::string ReadHolder(int fd) {
    char buffer[32] = {};
    // Reads from offset 0 whatever the file position. "4321\n" gives "4321"; a text with anything
    // but digits counts as unknown.
    ssize_t count = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (count <= 0) return {};
    std::string text(buffer, static_cast<std::size_t>(count));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0')) text.pop_back();
    for (char c : text) {
        if (c < '0' || c > '9') return {};
    }
    return text;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    // A throwing constructor runs no destructor, so the descriptor is closed here. errno comes in
    // as an argument and is thus read before close can change it.
    auto fail = [&](std::string_view action, int error) {
        if (_fd >= 0) ::close(_fd);
        _fd = -1;
        throw StorageError("Cannot " + std::string(action) + " " + file.string() + ": " + std::strerror(error),
                           FailureOfErrno(error));
    };
    // No O_TRUNC: the file is opened before the lock is won, and truncating would wipe the
    // holder's id. O_CLOEXEC keeps a program started by exec from inheriting the lock.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) fail("create", errno);
    while (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) fail("lock", errno);
        const std::string holder = ReadHolder(_fd);
        ::close(_fd);
        _fd = -1;
        throw StorageError("Cannot lock " + file.string() + ": held by " +
                               (holder.empty() ? std::string("another process") : "process " + holder),
                           StorageFailure::Busy);
    }
    const std::string id = std::to_string(::getpid()) + "\n";
    ssize_t written = ::pwrite(_fd, id.data(), id.size(), 0);
    if (written < 0) fail("write", errno);
    // A short write sets no errno, so it is reported as a full disk.
    if (static_cast<std::size_t>(written) != id.size()) fail("write", ENOSPC);
    // A longer id of an earlier holder must not leave digits behind.
    if (::ftruncate(_fd, static_cast<off_t>(id.size())) != 0 && errno != EINVAL) fail("write", errno);
    if (::fsync(_fd) != 0 && errno != EINVAL) fail("flush", errno);
}

FolderLock::~FolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace platform::storage
