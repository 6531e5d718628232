#pragma once
// A store file that is no readable database is kept, never deleted: it is
// renamed to "<file>.damaged-<n>" in its own folder (n from 1, the first
// name not taken, so earlier copies stay), and its SQLite companions
// ("-wal", "-shm", "-journal") follow it under the same new name, so a
// fresh store made at the old name cannot pick up a stale journal.

#include <filesystem>

namespace platform::storage {

// The kept file. Throws StorageError naming the file when it cannot be moved.
std::filesystem::path SetAsideDamagedStore(const std::filesystem::path& file);

}  // namespace platform::storage
