#pragma once
// Where the text of a save container that could not be read is kept before
// a fresh container replaces it: "damaged_saves/<key>.<n>.txt" in the
// persistent data folder, written atomically, byte for byte. The key is
// reduced to letters, digits, '.', '-' and '_' (others become '_') and n is
// the first number from 1 whose file does not exist yet, so earlier copies
// are never overwritten.

#include "platform/storage/DataFolder.h"

#include <filesystem>
#include <string_view>

namespace save {

class DamagedSaveArchive {
public:
    static constexpr std::string_view kFolder = "damaged_saves";

    // The file written. Throws StorageError when it cannot be written.
    static std::filesystem::path Keep(const platform::storage::DataFolder& folders, std::string_view key,
                                      std::string_view text);
    // Keep, reported in one error line naming the key and the file (or why it
    // could not be kept). True when kept.
    static bool KeepAndReport(const platform::storage::DataFolder& folders, std::string_view key,
                              std::string_view text);
};

}  // namespace save
