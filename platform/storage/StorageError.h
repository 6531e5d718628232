#pragma once
// Failures of the storage module: a path outside the data folder, a file that
// cannot be written or read, a store that cannot be opened or committed.
// Messages name the file or the refused path, never a stored value. The kind
// lets a caller tell the user what to do about it.

#include <stdexcept>
#include <string>

namespace platform::storage {

enum class StorageFailure {
    Other,
    // The file is no database of ours (damaged, truncated, another format).
    NotADatabase,
    ReadOnly,
    DiskFull,
    // No permission, or a path that cannot be a folder.
    NoAccess,
    // Another process holds the file or the folder.
    Busy,
};

// The kind an errno value stands for.
StorageFailure FailureOfErrno(int error);

class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message, StorageFailure kind = StorageFailure::Other)
        : std::runtime_error(message), _kind(kind) {}

    StorageFailure Kind() const { return _kind; }

private:
    StorageFailure _kind;
};

}  // namespace platform::storage
