/*
 * Turns each group's asset files into bundle archives on disk and collects the matching catalog
 * entries along the way. The archive is packed in memory first, because its hash gives the file
 * name and its length goes into the catalog. The catalog and the hash list are written last, after
 * the writes of the bundles they name.
 */
#include "platform/assets/BundleBuilder.h"

#include "platform/assets/BundleArchive.h"
#include "platform/assets/Sha256.h"
#include "platform/storage/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace platform::assets {

Catalog BuildBundles(const std::vector<GroupSource>& groups, const std::filesystem::path& outFolder) {
    std::vector<CatalogBundle> bundles;
    std::vector<CatalogAsset> assets;
    // The ordered form keeps the bundles in build order in the written file.
    nlohmann::ordered_json hashes = nlohmann::ordered_json::object();
    std::filesystem::create_directories(outFolder);
    for (const GroupSource& group : groups) {
        for (const BundleSource& source : group.Bundles) {
            if (source.Assets.empty()) continue;
            if (!IsPlainName(source.Name)) throw std::invalid_argument("bundle name is not plain: \"" + source.Name + "\"");
            std::vector<BundleFile> files;
            for (const AssetSource& asset : source.Assets) {
                // One file under several addresses is stored once.
                const bool stored = std::any_of(files.begin(), files.end(), [&](const BundleFile& file) { return file.Path == asset.Path; });
                if (!stored) files.push_back({asset.Path, platform::storage::AtomicFile::ReadAll(asset.File)});
                assets.push_back({asset.Address, source.Name, asset.Path, asset.Type});
            }
            const std::string bytes = WriteBundleArchive(files);
            CatalogBundle bundle;
            bundle.Name = source.Name;
            // The hash covers the packed archive, the same bytes BundleCache::Store checks before
            // it unpacks them.
            bundle.Hash = Sha256Hex(bytes);
            bundle.File = source.Name + "_" + bundle.Hash.substr(0, 16) + ".bundle";
            bundle.Size = static_cast<std::int64_t>(bytes.size());
            bundle.Group = group.Name;
            bundle.Labels = group.Labels;
            platform::storage::AtomicFile::Write(outFolder / bundle.File, bytes);
            hashes[bundle.Name] = bundle.Hash;
            bundles.push_back(std::move(bundle));
        }
    }
    Catalog catalog(std::move(bundles), std::move(assets));
    platform::storage::AtomicFile::Write(outFolder / "catalog.json", catalog.ToJson());
    platform::storage::AtomicFile::Write(outFolder / "bundle_hashes.json", hashes.dump(1));
    return catalog;
}

}  // namespace platform::assets
