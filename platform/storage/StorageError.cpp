/*
 * Sorts errno values into the few kinds a caller can act on.
 */
#include "platform/storage/StorageError.h"

#include <cerrno>

namespace platform::storage {

StorageFailure FailureOfErrno(int error) {
    switch (error) {
        case EROFS:
            return StorageFailure::ReadOnly;
        case ENOSPC:
        case EDQUOT:
            return StorageFailure::DiskFull;
        case EACCES:
        case EPERM:
        case ENOTDIR:
        case EEXIST:
        case EISDIR:
            return StorageFailure::NoAccess;
        case EWOULDBLOCK:
            return StorageFailure::Busy;
        // Also takes 0, which the SQLite code passes when it has no connection to ask.
        default:
            return StorageFailure::Other;
    }
}

}  // namespace platform::storage
