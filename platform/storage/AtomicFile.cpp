/*
 * Carries out whole-file replacement, reading and the sweep of leftovers with POSIX calls. Write
 * depends on its order: folders, temporary file, permissions, bytes, flush, close, rename, then a
 * flush of the folder. Until the rename succeeds, a TemporaryFile owns the descriptor and the
 * name, so an exception on the way cleans up both. TemporaryOwner reads back the names Write
 * makes, so the two must change together.
 */
#include "platform/storage/AtomicFile.h"

#include "platform/storage/StorageError.h"

#include <atomic>
#include <string>
#include <vector>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::storage {

namespace {

// Takes the error number as an argument because the string building and calls before the throw
// could change errno.
[[noreturn]] void Throw(const std::filesystem::path& path, std::string_view action, int error) {
    throw StorageError("Cannot " + std::string(action) + " " + path.string() + ": " + std::strerror(error),
                       FailureOfErrno(error));
}

// Closes the descriptor and removes the temporary file unless released.
struct TemporaryFile {
    std::filesystem::path path;
    int fd = -1;
    bool keep = false;
    ~TemporaryFile() {
        if (fd >= 0) ::close(fd);
        if (!keep) ::unlink(path.c_str());
    }
};

void WriteAllBytes(int fd, std::string_view bytes, const std::filesystem::path& target) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may accept fewer bytes than asked: if 4096 of 10000 go out, the next round starts
        // at offset 4096 with 5904 left. An interrupted call is repeated.
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            Throw(target, "write", errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

// "." + name + ".tmp-" + pid + "-" + n, as Write names its temporary files;
// the pid, or 0 for another name.
long TemporaryOwner(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    // The last marker counts, since the target's own name may contain ".tmp-" too.
    // ".save.json.tmp-4321-7" leaves "4321-7" and gives 4321; ".save.tmp-4321" has no second dash
    // and gives 0.
    const auto marker = name.rfind(".tmp-");
    if (marker == std::string::npos || marker < 2) return 0;
    const std::string rest = name.substr(marker + 5);
    const auto dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return 0;
    }
    return std::stol(rest.substr(0, dash));
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename is done; a folder that cannot be opened cannot be synced either
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    if (!path.has_filename()) throw StorageError("Cannot write " + path.string() + ": not a file name");
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    // The folders about to be made, outermost first: each new entry is
    // flushed in its parent, or a crash could lose the folder with the file.
    std::vector<std::filesystem::path> made;
    {
        std::error_code missing;
        // With only "a" existing, "a/b/c" collects "a/b" and then "a/b/c", so "a" is flushed
        // before "a/b". The root is its own parent, hence the break that ends the climb there.
        for (auto at = folder; !at.empty() && !std::filesystem::exists(at, missing); at = at.parent_path()) {
            made.insert(made.begin(), at);
            if (at == at.parent_path()) break;
        }
    }
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    if (created) {
        throw StorageError("Cannot write " + path.string() + ": " + created.message(),
                           FailureOfErrno(created.value()));
    }
    for (const auto& at : made) SyncFolder(at.has_parent_path() ? at.parent_path() : std::filesystem::path("."));

    TemporaryFile temporary;
    for (;;) {
        temporary.path = folder / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(counter++));
        // O_EXCL refuses a name that is already taken, perhaps left by a dead process that had the
        // same pid; the loop then tries the next counter value. The atomic counter keeps
        // simultaneous writes in this process on different names.
        temporary.fd = ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temporary.fd >= 0) break;
        if (errno != EEXIST) {
            temporary.keep = true;  // nothing was created
            Throw(path, "write", errno);
        }
    }
    struct stat existing {};
    // A new inode would otherwise get default permissions. The mask drops the file type bits:
    // 0100640 becomes 0640. fchmod is not subject to the umask, unlike the mode given to open.
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(temporary.fd, existing.st_mode & 07777);
    }
    WriteAllBytes(temporary.fd, bytes, path);
    // Must precede the rename, or after a crash the target's name could point to content that
    // never reached the disk.
    if (::fsync(temporary.fd) != 0) Throw(path, "flush", errno);
    int fd = temporary.fd;
    // Given up before closing, so that a throw below does not make the destructor close the same
    // number twice.
    temporary.fd = -1;
    if (::close(fd) != 0) Throw(path, "write", errno);
    if (::rename(temporary.path.c_str(), path.c_str()) != 0) Throw(path, "replace", errno);
    // The temporary name is gone after the rename, so there is nothing left to unlink. The folder
    // flush that follows makes the rename itself last.
    temporary.keep = true;
    SyncFolder(folder);
}

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied,
                                                     error);
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        const long owner = TemporaryOwner(name);
        // Files with this process's own pid are skipped because one of its writes may still be
        // under way.
        if (owner == 0 || owner == static_cast<long>(::getpid())) continue;
        std::error_code kind;
        // is_regular_file follows links, so links need a test of their own.
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::string AtomicFile::ReadAll(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Throw(path, "read", errno);
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            // Saved first, as close may overwrite errno.
            int error = errno;
            ::close(fd);
            Throw(path, "read", error);
        }
        if (count == 0) break;
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

}  // namespace platform::storage
