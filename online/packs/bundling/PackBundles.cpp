/*
 * Sorts the content folder's files into asset groups and hands them to the platform's bundle
 * builder. PlanPackBundles only reads directory listings and decides on names, so a plan can be
 * inspected without building; BuildPackBundles adds the settings and the output folder. File names
 * alone decide a file's pack, through the patterns of the PackKind table.
 */
#include "online/packs/bundling/PackBundles.h"

#include "core/runtime/GameVersion.h"
#include "platform/di/SettingsInstaller.h"
#include "platform/storage/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <regex>
#include <stdexcept>

namespace online {

namespace {

struct PackKind {
    std::regex Scene;
    std::regex Settings;
    std::string Label;  // "{k}" replaced by the pack number
    // Highest pack number of this kind; a value below 1 skips all its levels.
    int Count;
    // Levels per pack, the divisor for the pack number.
    int Length;
};

// The label must contain "{k}", or replace throws. "levelpack_strike5_{k}" with 2 gives
// "levelpack_strike5_2".
std::string LabelOf(const PackKind& kind, int number) {
    std::string label = kind.Label;
    label.replace(label.find("{k}"), 3, std::to_string(number));
    return label;
}

// A missing folder gives an empty list. Names that begin with a dot are left out, with everything
// below such folders.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        const std::string name = it->path().filename().string();
        if (!name.empty() && name.front() == '.') {
            // Must be called before `continue`, since the loop's increment is what would enter the
            // folder.
            if (it->is_directory(error)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(error)) files.push_back(it->path());
    }
    // Directory order is unspecified; sorting gives the same plan for the same files.
    std::sort(files.begin(), files.end());
    return files;
}

// Works on the path text alone and writes forward slashes on every platform.
std::string Relative(const std::filesystem::path& file, const std::filesystem::path& root) {
    return file.lexically_relative(root).generic_string();
}

}  // namespace

PackBundlePlan PlanPackBundles(const std::filesystem::path& contentFolder, const PackManagerSettings& settings) {
    // Patterns are matched against the whole name, so "strike_level_3.json" does not fit the first
    // kind. One letter A to E may follow "Settings": "Level12SettingsB.json" belongs to level 12.
    const std::vector<PackKind> kinds{
        {std::regex(R"(level_(\d+)\.json)"), std::regex(R"(Level(\d+)Settings[A-E]?\.json)"), "levelpack{k}",
         settings.CountPack, settings.LengthPack},
        {std::regex(R"(strike_level_(\d+)\.json)"), std::regex(R"(StrikeLevel(\d+)Settings[A-E]?\.json)"),
         "levelpack_strike5_{k}", settings.Strike5CountPack, settings.Strike5LengthPack},
        {std::regex(R"(halloween_event_level_(\d+)\.json)"), std::regex(R"(HalloweenEventLevel(\d+)Settings[A-E]?\.json)"),
         "levelpack_halloween_{k}", settings.HallowenCountPack, settings.HalloweenLengthPack}};

    // Label to its scenes and its other assets, in label order.
    std::map<std::string, std::pair<std::vector<platform::assets::AssetSource>, std::vector<platform::assets::AssetSource>>> packs;
    std::vector<platform::assets::AssetSource> common;
    PackBundlePlan plan;
    for (const auto& file : FilesBelow(contentFolder / "packs")) {
        const std::string name = file.filename().string();
        const std::string stem = file.stem().string();
        const std::string inside = Relative(file, contentFolder);
        bool placed = false;
        for (const PackKind& kind : kinds) {
            std::smatch match;
            const bool scene = std::regex_match(name, match, kind.Scene);
            if (!scene && !std::regex_match(name, match, kind.Settings)) continue;
            const int level = std::stoi(match[1].str());
            // With a Length of 20, level 19 gives 19 / 20 + 1 = 1 and level 20 gives 2. A Length
            // of zero or less yields 0, which avoids the division and is skipped below.
            const int number = kind.Length > 0 ? level / kind.Length + 1 : 0;
            if (kind.Count < 1 || number < 1 || number > kind.Count) {
                plan.Skipped.push_back(inside);
            } else {
                auto& pack = packs[LabelOf(kind, number)];
                (scene ? pack.first : pack.second).push_back({stem, file, inside, scene ? "scene" : "text"});
            }
            // Also set for a skipped level, which would otherwise fall through into the common
            // group.
            placed = true;
            break;
        }
        if (!placed) common.push_back({stem, file, inside, "text"});
    }
    for (const auto& file : FilesBelow(contentFolder / "atlases")) {
        if (file.extension() != ".spriteatlas") continue;
        const std::string name = file.stem().string();
        const std::string inside = Relative(file, contentFolder);
        common.push_back({name + ".spriteatlas", file, inside, "atlas"});
        // The same file is listed under both addresses, because UIIconLocatorAddressable asks for
        // the short one and UIIconLocatorBundle for the long one.
        common.push_back({"Assets/Atlases/" + name + "/" + name + ".spriteatlas", file, inside, "atlas"});
    }
    for (const auto& file : FilesBelow(contentFolder / "bundles")) {
        common.push_back({Relative(file, contentFolder / "bundles"), file, Relative(file, contentFolder), "text"});
    }
    for (auto& [label, pack] : packs) {
        // Both bundles are listed even when one has no files, as for a pack with settings but no
        // scenes.
        plan.Groups.push_back({label, {label}, {{label + "_scenes_all", pack.first}, {label + "_assets_all", pack.second}}});
    }
    // The label must stay "Common": CommonBundleProviderFromAddressable downloads by that name.
    plan.Groups.push_back({"Common", {"Common"}, {{"common_assets_all", common}}});
    return plan;
}

platform::assets::Catalog BuildPackBundles(const std::filesystem::path& contentFolder,
                                           const std::filesystem::path& outFolder) {
    const auto settings = platform::di::detail::ReadSettingsFile<PackManagerSettings>(
        contentFolder / "settings" / "PackManagerInstaller.json", "PackManagerInstaller");
    return platform::assets::BuildBundles(PlanPackBundles(contentFolder, settings).Groups, outFolder);
}

// Malformed JSON or a missing "Version" key throws, so no path with an empty version part comes
// from an absent key. A version "1.2" gives "<root>/1.2/bundles".
std::filesystem::path BundleFolderFor(const std::filesystem::path& serverRoot, const std::filesystem::path& contentFolder) {
    const nlohmann::json version = nlohmann::json::parse(
        platform::storage::AtomicFile::ReadAll(contentFolder / "settings" / "VersionManagerInstaller.json"));
    return serverRoot / version.at("Version").at("Version").get<std::string>() / "bundles";
}

}  // namespace online
