/*
 * Reports the free space of a file system, or the answer of a replacement query kept in one
 * process-wide slot that ScopedFreeStorage fills and restores.
 */
#include "platform/storage/FreeStorage.h"

#include "platform/storage/StorageError.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

namespace platform::storage {

namespace {

std::function<std::int64_t()>& Override() {
    static std::function<std::int64_t()> query;
    return query;
}

}  // namespace

std::int64_t FreeStorage::FreeMegabytes(const std::filesystem::path& folder) {
    if (Override()) return Override()();
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) {
        throw StorageError("cannot read the free storage of \"" + folder.string() + "\": " + std::strerror(errno));
    }
    // Widened before multiplying, so a large disk cannot overflow a narrower type. The later
    // division rounds down: 2621440 bytes give 2.
    const auto bytes = static_cast<std::uint64_t>(info.f_bavail) * static_cast<std::uint64_t>(info.f_frsize);
    return static_cast<std::int64_t>(bytes / (1024 * 1024));
}

// Keeping the previous query lets overrides nest, provided they are destroyed in reverse order.
ScopedFreeStorage::ScopedFreeStorage(std::function<std::int64_t()> query) : _previous(std::move(Override())) {
    Override() = std::move(query);
}

ScopedFreeStorage::~ScopedFreeStorage() { Override() = std::move(_previous); }

}  // namespace platform::storage
