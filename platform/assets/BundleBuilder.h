#pragma once
// The build step of the remote asset system: groups of files become bundles
// in an output folder, with "catalog.json" (the catalog the content server
// serves) and "bundle_hashes.json" (each bundle's name and SHA-256, the
// versions the build ships). A bundle's file is named after the bundle and
// the first 16 digits of its hash, so a changed bundle is a new file and an
// unchanged one keeps its name. The same sources give the same bytes.

#include "platform/assets/Catalog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform::assets {

struct AssetSource {
    std::string Address;
    std::filesystem::path File;  // read at build time
    std::string Path;            // its name inside the bundle
    std::string Type;            // "scene", "text", "atlas"
};

struct BundleSource {
    std::string Name;
    std::vector<AssetSource> Assets;
};

struct GroupSource {
    std::string Name;
    std::vector<std::string> Labels;
    std::vector<BundleSource> Bundles;
};

// Throws std::runtime_error naming a file that cannot be read or written,
// std::invalid_argument for a bundle or path name that is not plain.
// Bundles without assets are left out; assets of one bundle that share a
// path share its file.
Catalog BuildBundles(const std::vector<GroupSource>& groups, const std::filesystem::path& outFolder);

}  // namespace platform::assets
