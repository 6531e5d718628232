#include "platform/storage/AtomicFile.h"

#include "platform/storage/StorageError.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::storage {

namespace {

[[noreturn]] void Throw(const std::filesystem::path& path, std::string_view action, int error) {
    throw StorageError("Cannot " + std::string(action) + " " + path.string() + ": " + std::strerror(error));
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
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            Throw(target, "write", errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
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
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    if (created) throw StorageError("Cannot write " + path.string() + ": " + created.message());

    TemporaryFile temporary;
    for (;;) {
        temporary.path = folder / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(counter++));
        temporary.fd = ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temporary.fd >= 0) break;
        if (errno != EEXIST) {
            temporary.keep = true;  // nothing was created
            Throw(path, "write", errno);
        }
    }
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(temporary.fd, existing.st_mode & 07777);
    }
    WriteAllBytes(temporary.fd, bytes, path);
    if (::fsync(temporary.fd) != 0) Throw(path, "flush", errno);
    int fd = temporary.fd;
    temporary.fd = -1;
    if (::close(fd) != 0) Throw(path, "write", errno);
    if (::rename(temporary.path.c_str(), path.c_str()) != 0) Throw(path, "replace", errno);
    temporary.keep = true;
    SyncFolder(folder);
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
