/*
 * Reads the catalog from JSON, writes it back and answers lookups by bundle name, asset address or
 * label. Parse checks the entries one by one and throws at the first bad one, so a half-read
 * catalog is never returned; the constructor takes its lists unchecked, as the bundle builder uses
 * it. Lookups walk the lists in catalog order and return pointers into them, which hold only while
 * the catalog lives unchanged.
 */
#include "platform/assets/Catalog.h"

#include "platform/assets/BundleArchive.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace platform::assets {

namespace {

using nlohmann::json;

// Reads a required field. The where text leads the message, so a fault in the third bundle reads
// like: source: bundles[2]: "name" must be a text.
std::string CatalogText(const json& object, const char* field, const std::string& where) {
    auto it = object.find(field);
    if (it == object.end() || !it->is_string()) throw std::invalid_argument(where + ": \"" + field + "\" must be a text");
    return it->get<std::string>();
}

// Upper-case digits are refused because the hash is compared as text and names a cache folder, so
// one digest must have one spelling.
bool IsHexDigest(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

Catalog::Catalog(std::vector<CatalogBundle> bundles, std::vector<CatalogAsset> assets)
    : _bundles(std::move(bundles)), _assets(std::move(assets)) {}

Catalog Catalog::Parse(std::string_view text, const std::string& source) {
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next line
    // reports together with the source name.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) throw std::invalid_argument(source + ": not a JSON object");
    std::vector<CatalogBundle> bundles;
    std::vector<CatalogAsset> assets;
    std::set<std::string, std::less<>> names;
    // An absent list counts as empty. value() returns a copy, and binding it to a const reference
    // keeps that copy alive to the end of the function.
    const json& bundleList = document.value("bundles", json::array());
    if (!bundleList.is_array()) throw std::invalid_argument(source + ": \"bundles\" must be an array");
    for (std::size_t i = 0; i < bundleList.size(); ++i) {
        const json& item = bundleList[i];
        const std::string where = source + ": bundles[" + std::to_string(i) + "]";
        if (!item.is_object()) throw std::invalid_argument(where + " must be an object");
        CatalogBundle bundle;
        bundle.Name = CatalogText(item, "name", where);
        bundle.File = CatalogText(item, "file", where);
        bundle.Hash = CatalogText(item, "hash", where);
        bundle.Group = item.value("group", std::string());
        // The name must be a single plain part because the cache uses it as a folder name; the
        // file may contain slashes, as long as it cannot climb out with "..".
        if (!IsPlainName(bundle.Name)) throw std::invalid_argument(where + ": \"name\" must be a plain name");
        if (!IsSafeRelativePath(bundle.File)) throw std::invalid_argument(where + ": \"file\" must be a relative path");
        if (!IsHexDigest(bundle.Hash)) throw std::invalid_argument(where + ": \"hash\" must be 64 lower-case hex digits");
        auto size = item.find("size");
        // The missing field is ruled out before size is dereferenced. 1048576 and 0 pass, while
        // 10.5, "12" and -1 are refused.
        if (size == item.end() || !size->is_number_integer() || size->get<std::int64_t>() < 0) {
            throw std::invalid_argument(where + ": \"size\" must be a whole number of bytes");
        }
        bundle.Size = size->get<std::int64_t>();
        if (auto labels = item.find("labels"); labels != item.end()) {
            if (!labels->is_array()) throw std::invalid_argument(where + ": \"labels\" must be an array of texts");
            for (const json& label : *labels) {
                if (!label.is_string()) throw std::invalid_argument(where + ": \"labels\" must be an array of texts");
                bundle.Labels.push_back(label.get<std::string>());
            }
        }
        // The set filled here also serves the asset loop below, so the bundles have to be read
        // first.
        if (!names.insert(bundle.Name).second) throw std::invalid_argument(where + ": bundle \"" + bundle.Name + "\" listed twice");
        bundles.push_back(std::move(bundle));
    }
    // Addresses are not checked for repeats: several assets may share one, and FindAssets returns
    // them all.
    const json& assetList = document.value("assets", json::array());
    if (!assetList.is_array()) throw std::invalid_argument(source + ": \"assets\" must be an array");
    for (std::size_t i = 0; i < assetList.size(); ++i) {
        const json& item = assetList[i];
        const std::string where = source + ": assets[" + std::to_string(i) + "]";
        if (!item.is_object()) throw std::invalid_argument(where + " must be an object");
        CatalogAsset asset;
        asset.Address = CatalogText(item, "address", where);
        asset.Bundle = CatalogText(item, "bundle", where);
        asset.Path = CatalogText(item, "path", where);
        asset.Type = item.value("type", std::string());
        // Each asset of a parsed catalog therefore names a listed bundle, so FindBundle on that
        // name finds an entry.
        if (!names.contains(asset.Bundle)) throw std::invalid_argument(where + ": bundle \"" + asset.Bundle + "\" is not listed");
        if (!IsSafeRelativePath(asset.Path)) throw std::invalid_argument(where + ": \"path\" must be a relative path");
        assets.push_back(std::move(asset));
    }
    return Catalog(std::move(bundles), std::move(assets));
}

std::string Catalog::ToJson() const {
    json bundles = json::array();
    for (const CatalogBundle& bundle : _bundles) {
        // Each inner pair starts with a text, which makes nlohmann build an object rather than an
        // array. Its default object type sorts the keys, so they come out in alphabetical order,
        // not as listed here.
        bundles.push_back({{"name", bundle.Name}, {"file", bundle.File}, {"size", bundle.Size}, {"hash", bundle.Hash},
                           {"group", bundle.Group}, {"labels", bundle.Labels}});
    }
    json assets = json::array();
    for (const CatalogAsset& asset : _assets) {
        assets.push_back({{"address", asset.Address}, {"bundle", asset.Bundle}, {"path", asset.Path}, {"type", asset.Type}});
    }
    return json{{"bundles", bundles}, {"assets", assets}}.dump(1);
}

// Gives null for an unknown name, and the first match should a catalog built through the
// constructor repeat one.
const CatalogBundle* Catalog::FindBundle(std::string_view name) const {
    for (const CatalogBundle& bundle : _bundles) {
        if (bundle.Name == name) return &bundle;
    }
    return nullptr;
}

std::vector<const CatalogAsset*> Catalog::FindAssets(std::string_view address) const {
    std::vector<const CatalogAsset*> found;
    for (const CatalogAsset& asset : _assets) {
        if (asset.Address == address) found.push_back(&asset);
    }
    return found;
}

std::vector<const CatalogBundle*> Catalog::BundlesFor(std::string_view key) const {
    return BundlesFor(std::vector<std::string>{std::string(key)});
}

// A key may be a label, an address or both, and a key that matches nothing adds nothing. With
// bundle A labelled "core" and asset "menu" in bundle B, the keys "menu" and "core" give A and B
// if the catalog lists them so, whatever the order of the keys.
std::vector<const CatalogBundle*> Catalog::BundlesFor(const std::vector<std::string>& keys) const {
    // Collecting names in a set first means that a bundle matched by several keys or assets is
    // returned once.
    std::set<std::string, std::less<>> wanted;
    for (const std::string& key : keys) {
        for (const CatalogBundle& bundle : _bundles) {
            if (std::find(bundle.Labels.begin(), bundle.Labels.end(), key) != bundle.Labels.end()) wanted.insert(bundle.Name);
        }
        for (const CatalogAsset* asset : FindAssets(key)) wanted.insert(asset->Bundle);
    }
    std::vector<const CatalogBundle*> found;
    // The second walk puts the result in catalog order and drops wanted names that have no bundle
    // entry, which an unchecked catalog could contain.
    for (const CatalogBundle& bundle : _bundles) {
        if (wanted.contains(bundle.Name)) found.push_back(&bundle);
    }
    return found;
}

}  // namespace platform::assets
