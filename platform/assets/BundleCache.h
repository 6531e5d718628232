#pragma once
// The bundle cache in the data folder: one folder per bundle name, and in
// it one folder per cached version, named by the version's SHA-256, holding
// the bundle's files unpacked:
//
//   <root>/<bundle name>/<sha256>/<file path inside the bundle>
//
// Store checks the bytes against the catalog's size and hash before
// anything is written, unpacks into a temporary folder beside the version
// and renames it into place, so a version folder is whole or absent.
// Removal only touches version folders directly inside the root's bundle
// folders, named plainly, and follows no link. Thread-safe for different
// versions; the system serialises its own writes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::assets {

class BundleCache {
public:
    explicit BundleCache(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }
    bool Has(std::string_view bundle, std::string_view hash) const;
    // The folder of a cached version (it may not exist).
    std::filesystem::path VersionFolder(std::string_view bundle, std::string_view hash) const;
    // The hashes of the cached versions of a bundle, sorted; none for a name that is not plain.
    std::vector<std::string> CachedVersions(std::string_view bundle) const;
    // The names of the bundle folders in the cache, sorted.
    std::vector<std::string> CachedBundles() const;
    // IntegrityException when size or hash differ (nothing written),
    // StorageException when the cache cannot be written.
    void Store(std::string_view bundle, std::string_view hash, std::int64_t size, std::string_view bytes) const;
    // Removes that version; false when it was not there or is no plain folder.
    bool Remove(std::string_view bundle, std::string_view hash) const;

private:
    std::filesystem::path _root;
};

}  // namespace platform::assets
