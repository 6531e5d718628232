#pragma once
// The device's free storage in whole megabytes (of the folder the data
// folder lies on; rounded down). Throws StorageError when the query fails.
// Tests put a value of their own in place (ScopedFreeStorage) for as long
// as it lives.

#include <cstdint>
#include <filesystem>
#include <functional>

namespace platform::storage {

class FreeStorage {
public:
    static std::int64_t FreeMegabytes(const std::filesystem::path& folder);
};

// While it lives, FreeMegabytes answers `query` (which may throw) instead.
class ScopedFreeStorage {
public:
    explicit ScopedFreeStorage(std::function<std::int64_t()> query);
    ~ScopedFreeStorage();
    ScopedFreeStorage(const ScopedFreeStorage&) = delete;
    ScopedFreeStorage& operator=(const ScopedFreeStorage&) = delete;

private:
    std::function<std::int64_t()> _previous;
};

}  // namespace platform::storage
