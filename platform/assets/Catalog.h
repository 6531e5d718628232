#pragma once
// The content catalog: the bundles on the content server (each with its
// file, size, SHA-256, group and labels) and the assets they hold (address,
// bundle, path inside the bundle, kind). A key names a label (every bundle
// that carries it) or an address (the bundle that holds it). Read from JSON:
//
//   {"bundles": [{"name": "levelpack1_scenes_all", "file": "levelpack1_scenes_all_<hash>.bundle",
//                 "size": 1234, "hash": "<sha256>", "group": "levelpack1", "labels": ["levelpack1"]}],
//    "assets":  [{"address": "level_0", "bundle": "levelpack1_scenes_all", "path": "level_0.json",
//                 "type": "scene"}]}
//
// Parse checks every field (names and paths plain, hashes 64 hex digits,
// sizes not negative, every asset's bundle listed); a bad catalog throws
// std::invalid_argument naming its source and the field.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::assets {

struct CatalogBundle {
    std::string Name;
    std::string File;
    std::int64_t Size = 0;
    std::string Hash;
    std::string Group;
    std::vector<std::string> Labels;
};

struct CatalogAsset {
    std::string Address;
    std::string Bundle;
    std::string Path;
    std::string Type;
};

class Catalog {
public:
    Catalog() = default;
    Catalog(std::vector<CatalogBundle> bundles, std::vector<CatalogAsset> assets);

    static Catalog Parse(std::string_view json, const std::string& source);
    std::string ToJson() const;

    const std::vector<CatalogBundle>& Bundles() const { return _bundles; }
    const std::vector<CatalogAsset>& Assets() const { return _assets; }
    bool Empty() const { return _bundles.empty(); }
    const CatalogBundle* FindBundle(std::string_view name) const;
    // The assets at an address, in catalog order.
    std::vector<const CatalogAsset*> FindAssets(std::string_view address) const;
    // The bundles a key needs (its label's bundles, or the bundle of its
    // address), each once, in catalog order.
    std::vector<const CatalogBundle*> BundlesFor(std::string_view key) const;
    // The union of the keys' bundles, each once, in catalog order.
    std::vector<const CatalogBundle*> BundlesFor(const std::vector<std::string>& keys) const;

private:
    std::vector<CatalogBundle> _bundles;
    std::vector<CatalogAsset> _assets;
};

}  // namespace platform::assets
