// The cleaning of outdated cached packs, before a missing main-line pack
// downloads: every cached bundle version whose hash the shipped
// "bundle_hashes.json" does not list is removed from the bundle cache, then
// the packs are rebuilt from the profile. Skipped for challenge, streak and
// seasonal levels, while a streak or seasonal event is active, and for the
// event packs.

#include "online/packs/collector/LevelPacksAddressablesCollector.h"

#include "core/logging/LogSystem.h"
#include "meta/rewards/IEventManager.h"
#include "platform/assets/IRemoteAssetSystem.h"
#include "platform/engine/host/Application.h"
#include "platform/storage/AtomicFile.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>

namespace online {

namespace {

// A missing event counts as inactive. An event of type CollectItemOnLevel is ruled out even while
// active, so it does not hold the cleaning back.
bool IsActiveEvent(const std::shared_ptr<meta::IEvent>& event) {
    return event != nullptr && event->GetEventState() == meta::EEventState::Active &&
           event->GetEventType() != meta::EEventType::CollectItemOnLevel;
}

// Null when the file holds no object (empty, or the JSON null).
std::optional<std::map<std::string, std::string>> ReadHashes(const std::string& text) {
    // Blank text is caught before the parser, which throws on empty input. Text broken in another
    // way still throws and ends in the catch of ClearOldPacks. The object "{}" differs from null:
    // it gives an empty map, which matches no version.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    const nlohmann::json document = nlohmann::json::parse(text);
    if (document.is_null()) return std::nullopt;
    return document.get<std::map<std::string, std::string>>();
}

const char* BoolText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

// The callback runs inside this call, on the skip path as well as after a cleaning that threw a
// standard exception, so a caller that waits for it before downloading can go on.
void LevelPacksAddressablesCollector::ClearOldPacks(EPackType packType, const std::function<void()>& end) {
    bool activeEvents = false;
    if (_eventManager != nullptr) {
        activeEvents = IsActiveEvent(_eventManager->GetEventForType(meta::EEventType::StrikeFive)) ||
                       IsActiveEvent(_eventManager->GetEventForType(meta::EEventType::Halloween));
    }
    save::ISaveStorage* profile = Profile();
    const int type = profile != nullptr ? static_cast<int>(profile->GetTypeLevel()) : 0;
    const bool challenge = type == static_cast<int>(save::ELevelType::Random);
    const bool strike = type == static_cast<int>(save::ELevelType::Strike5);
    const bool halloween = type == static_cast<int>(save::ELevelType::Halloween);
    _logSystem.LogDebug(std::string("[ADDRESSABLES COLLECTOR] Try clear old packs: isChallenge: ") + BoolText(challenge) +
                        ", isStrike: " + BoolText(strike) + ", isHalloween: " + BoolText(halloween) +
                        ", have activeEvents: " + BoolText(activeEvents) +
                        ", packType: " + std::to_string(static_cast<int>(packType)));
    // On this path nothing is removed and LoadLocalPacks is not called, so the packs stay as they
    // are.
    if (challenge || strike || halloween || activeEvents || packType != EPackType::Simple) {
        _logSystem.LogDebug("[ADDRESSABLES COLLECTOR] SKIP OLD PACKS CLEAR");
        if (end) end();
        return;
    }
    _logSystem.LogDebug("[ADDRESSABLES COLLECTOR] START OLD PACKS CLEAR");
    try {
        struct Entry {
            std::string Bundle;
        };
        // The names are collected before the first removal, so that ClearCachedVersion does not
        // change a folder while an iterator still walks it.
        std::vector<Entry> entries;
        for (const std::filesystem::path& folder : _assets.GetCachePaths()) {
            // A folder that cannot be opened gives an empty walk instead of an exception, so the
            // other cache paths are still read.
            std::error_code error;
            // Links are not followed: a linked folder is no bundle of the cache.
            for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
                if (entry.is_symlink(error)) continue;
                entries.push_back({entry.path().filename().string()});
            }
        }
        const std::filesystem::path file = platform::engine::Application::streamingAssetsPath() / "bundle_hashes.json";
        const std::optional<std::map<std::string, std::string>> hashes =
            ReadHashes(platform::storage::AtomicFile::ReadAll(file));
        const std::vector<std::string>& shipped = ShippedBundleNames();
        for (const Entry& entry : entries) {
            if (entry.Bundle.empty()) continue;
            for (const std::string& version : _assets.GetCachedVersions(entry.Bundle)) {
                // Without a table no version can be told to be outdated, so each one is kept and
                // only logged.
                if (!hashes) {
                    _logSystem.LogDebug("[ADDRESSABLES COLLECTOR] HASHES = NULL");
                    continue;
                }
                // A version is compared with the hashes of all names, not just that of its own
                // bundle. With {"a": "h1", "b": "h2"}, a cached version "h2" is kept whichever
                // bundle holds it, while "h3" is cleared.
                bool keep = false;
                std::string firstName;
                // The first match in name order is wanted for the log text only.
                for (const auto& [name, hash] : *hashes) {
                    if (firstName.empty() && hash == version) firstName = name;
                }
                for (const auto& [name, hash] : *hashes) {
                    const bool first = hash == version;
                    // This flag requires the first one, so it changes what is logged but not what
                    // is kept.
                    const bool second = first && std::find(shipped.begin(), shipped.end(), name) != shipped.end();
                    if (!first && !second) continue;
                    _logSystem.LogDebug("[ADDRESSABLES COLLECTOR] SKIP cache bundle name: " + firstName + " ver: " +
                                        version + ", condition: 1 " + BoolText(first) + ", 2 " + BoolText(second));
                    keep = true;
                }
                if (keep) continue;
                _logSystem.LogDebug("[ADDRESSABLES COLLECTOR] CLEAR cache bundle name: " + entry.Bundle + " ver: " +
                                    version);
                _assets.ClearCachedVersion(entry.Bundle, version);
            }
        }
    } catch (const std::exception& error) {
        // Versions cleared before the exception stay cleared, and the remaining ones stay cached.
        _logSystem.LogDebug(std::string("[ADDRESSABLES COLLECTOR] OLD PACKS CLEAR FAIL: ") + error.what());
    }
    // The rebuild also follows a failed cleaning, since some versions may be gone by then. It
    // comes before the callback, which can thus work with the rebuilt packs.
    LoadLocalPacks();
    if (end) end();
    _logSystem.LogDebug("[ADDRESSABLES COLLECTOR] OLD PACKS CLEAR FINISHED");
}

}  // namespace online
