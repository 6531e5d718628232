/*
 * Fills the set of owned ids from a whitespace-separated text file, or one id at a time through
 * SetOwned; a file that cannot be opened leaves the set empty.
 */
#include "platform/services/desktopstore/DesktopStore.h"

#include <charconv>
#include <fstream>
#include <string>

namespace platform::services::desktopstore {

LocalDesktopStore::LocalDesktopStore(const std::filesystem::path& ownedFile) {
    std::ifstream in(ownedFile);
    std::string piece;
    while (in >> piece) {
        std::uint32_t id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The whole piece must parse: "12x" stops early and "4294967296" overflows, so both are
        // skipped.
        if (error == std::errc() && end == piece.data() + piece.size()) _owned.insert(id);
    }
}

void LocalDesktopStore::SetOwned(std::uint32_t dlcId, bool owned) {
    if (owned) _owned.insert(dlcId);
    else _owned.erase(dlcId);
}

}  // namespace platform::services::desktopstore
