#pragma once
// Failures of the storage module: a path outside the data folder, a file that
// cannot be written or read, a store that cannot be opened or committed.
// Messages name the file or the refused path, never a stored value.

#include <stdexcept>
#include <string>

namespace platform::storage {

class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::storage
