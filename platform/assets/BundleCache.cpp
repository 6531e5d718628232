/*
 * Keeps verified bundles unpacked on disk, and finds, lists and removes their versions. The object
 * holds only the root path, so each call looks at the folders afresh. Store does its checks in
 * memory, unpacks into a staging folder and renames that into place, which is why Has can take the
 * mere presence of a version folder as proof that it is complete.
 */
#include "platform/assets/BundleCache.h"

#include "platform/assets/AssetErrors.h"
#include "platform/assets/BundleArchive.h"
#include "platform/assets/Sha256.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <system_error>

namespace platform::assets {

namespace {

// symlink_status looks at the entry itself, so a link to a folder does not count as one; a path
// that is missing or cannot be read gives false as well.
bool IsPlainFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::directory;
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (!IsPlainFolder(folder)) return names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Names with a leading dot are skipped, which keeps the ".tmp-" staging folders of Store
        // out of the lists of versions.
        if (!name.empty() && name.front() != '.' && IsPlainFolder(entry.path())) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A full disk may only show when buffered bytes go out, so the flush has to come before the
    // test.
    out.flush();
    if (!out) throw StorageException("cannot write \"" + path.string() + "\"");
}

}  // namespace

bool BundleCache::Has(std::string_view bundle, std::string_view hash) const {
    return IsPlainName(bundle) && IsPlainName(hash) && IsPlainFolder(VersionFolder(bundle, hash));
}

// Only joins the parts; the callers in this class check both names first.
std::filesystem::path BundleCache::VersionFolder(std::string_view bundle, std::string_view hash) const {
    return _root / std::string(bundle) / std::string(hash);
}

std::vector<std::string> BundleCache::CachedVersions(std::string_view bundle) const {
    if (!IsPlainName(bundle) || !IsPlainFolder(_root)) return {};
    return FolderNames(_root / std::string(bundle));
}

std::vector<std::string> BundleCache::CachedBundles() const { return FolderNames(_root); }

void BundleCache::Store(std::string_view bundle, std::string_view hash, std::int64_t size,
                        std::string_view bytes) const {
    if (!IsPlainName(bundle) || !IsPlainName(hash)) throw IntegrityException("bundle name or hash is not plain");
    if (static_cast<std::int64_t>(bytes.size()) != size) {
        throw IntegrityException("bundle \"" + std::string(bundle) + "\" has " + std::to_string(bytes.size()) +
                                 " bytes, the catalog says " + std::to_string(size));
    }
    if (Sha256Hex(bytes) != hash) throw IntegrityException("bundle \"" + std::string(bundle) + "\" does not match its hash");
    // Parsing before the try block means a malformed archive throws IntegrityException as it is,
    // with nothing written yet.
    const std::vector<BundleFile> files = ReadBundleArchive(bytes);
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path target = VersionFolder(bundle, hash);
    // Process id and counter keep two stores of the same version from sharing a staging folder. It
    // sits beside its target so that the final rename stays within one folder.
    const std::filesystem::path staging =
        _root / std::string(bundle) /
        (".tmp-" + std::string(hash) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code error;
    try {
        for (const BundleFile& file : files) WriteFile(staging / file.Path, file.Bytes);
        // With no files WriteFile never creates the folder, and the rename would have nothing to
        // move.
        if (files.empty()) std::filesystem::create_directories(staging);
        // A rename cannot replace a folder that has content, so an earlier copy goes first.
        if (IsPlainFolder(target)) std::filesystem::remove_all(target);
        std::filesystem::rename(staging, target);
    } catch (const StorageException&) {
        std::filesystem::remove_all(staging, error);
        throw;
    } catch (const std::exception& failure) {
        std::filesystem::remove_all(staging, error);
        throw StorageException("cannot store bundle \"" + std::string(bundle) + "\": " + failure.what());
    }
}

bool BundleCache::Remove(std::string_view bundle, std::string_view hash) const {
    if (!IsPlainName(bundle) || !IsPlainName(hash)) return false;
    // The root and the bundle folder are tested as well as the version, because a link at either
    // level would lead the removal out of the cache.
    if (!IsPlainFolder(_root) || !IsPlainFolder(_root / std::string(bundle))) return false;
    const std::filesystem::path folder = VersionFolder(bundle, hash);
    if (!IsPlainFolder(folder)) return false;
    std::error_code error;
    // remove_all takes links inside as links: nothing outside is touched.
    std::filesystem::remove_all(folder, error);
    return !error;
}

}  // namespace platform::assets
