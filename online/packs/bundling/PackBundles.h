#pragma once
// The build step of the content packs: the files of content/packs/ go into
// the remote asset groups of their packs, the shared content (the atlases
// of content/atlases/ and the assets of content/bundles/) into the group
// "Common", and the platform's builder writes the bundles, "catalog.json"
// and "bundle_hashes.json" (platform/assets/BundleBuilder.h).
//
// A level's scene "level_<n>.json" and records "Level<n>Settings*.json" go
// to "levelpack{k}" (bundles "levelpack{k}_scenes_all" and
// "levelpack{k}_assets_all"), k = n / LengthPack + 1; the streak event's
// "strike_level_<n>.json" and "StrikeLevel<n>Settings*.json" to
// "levelpack_strike5_{k}", the seasonal event's "halloween_event_level_<n>"
// and "HalloweenEventLevel<n>Settings*" to "levelpack_halloween_{k}", with
// their kind's length. A level beyond its kind's packs is left out (and
// named in Skipped). Any other file of content/packs/ joins "Common".
// Addresses are the file stems; an atlas "<Name>.spriteatlas" is also
// found as "Assets/Atlases/<Name>/<Name>.spriteatlas"; a bundle asset by its
// path below content/bundles/. Paths inside the bundles are relative to the
// content folder.

#include "online/packs/PackManagerSettings.h"
#include "platform/assets/BundleBuilder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace online {

struct PackBundlePlan {
    std::vector<platform::assets::GroupSource> Groups;
    // Files of levels beyond their kind's packs.
    std::vector<std::string> Skipped;
};

PackBundlePlan PlanPackBundles(const std::filesystem::path& contentFolder, const PackManagerSettings& settings);
// Plans from the content folder's own settings and builds into `outFolder`.
platform::assets::Catalog BuildPackBundles(const std::filesystem::path& contentFolder,
                                           const std::filesystem::path& outFolder);
// The folder of the build's bundles below a content server's root:
// "<root>/<version>/bundles", the version read from the content's settings.
std::filesystem::path BundleFolderFor(const std::filesystem::path& serverRoot,
                                      const std::filesystem::path& contentFolder);

}  // namespace online
