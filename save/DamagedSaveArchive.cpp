/*
 * Writes the unreadable text of a container to a file of its own and logs where it went.
 * KeepAndReport wraps Keep and turns a failure into a log line and false, so its caller can go on
 * to a fresh container.
 */
#include "save/DamagedSaveArchive.h"

#include "core/logging/LogSystem.h"
#include "platform/storage/AtomicFile.h"

#include <string>
#include <system_error>

namespace save {

namespace {

constexpr std::size_t kMaxNameLength = 64;

// Works byte by byte on at most 64 bytes: "a/b" gives "a_b", and a two-byte UTF-8 letter gives two
// underscores. Different keys can share a name; the number added in Keep then tells their files
// apart.
std::string SafeName(std::string_view key) {
    std::string name;
    for (char c : key.substr(0, kMaxNameLength)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == '_';
        name += plain ? c : '_';
    }
    return name.empty() ? std::string("_") : name;
}

}  // namespace

std::filesystem::path DamagedSaveArchive::Keep(const platform::storage::DataFolder& folders, std::string_view key,
                                               std::string_view text) {
    const std::string base = std::string(kFolder) + "/" + SafeName(key) + ".";
    for (int n = 1;; ++n) {
        std::filesystem::path file = folders.Resolve(base + std::to_string(n) + ".txt");
        std::error_code error;
        if (std::filesystem::exists(file, error)) continue;
        // A folder that cannot be inspected makes the write fail with its reason.
        platform::storage::AtomicFile::Write(file, text);
        return file;
    }
}

bool DamagedSaveArchive::KeepAndReport(const platform::storage::DataFolder& folders, std::string_view key,
                                       std::string_view text) {
    try {
        auto file = Keep(folders, key, text);
        // Logged only after Keep has returned, so the line never names a file that was not
        // written.
        core::LogSystem::Error("[SAVE] The container \"" + std::string(key) +
                               "\" cannot be read; it starts empty and its text is kept in " + file.string());
        return true;
    } catch (const std::exception& error) {
        core::LogSystem::Error("[SAVE] The container \"" + std::string(key) +
                               "\" cannot be read and its text could not be kept: " + error.what());
        return false;
    }
}

}  // namespace save
