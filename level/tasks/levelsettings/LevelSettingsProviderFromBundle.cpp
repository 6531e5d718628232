/*
 * Builds the asset path of a level's record and parses the text the bundle provider returns for
 * it. Both supported requests go through Load, where a missing asset and an unreadable one share
 * one exception path that ends in a nullptr callback. The completion holds shared pointers to the
 * disposed flag and the report and not the provider itself, so it may run after the provider is
 * destroyed.
 */
#include "level/tasks/levelsettings/LevelSettingsProviderFromBundle.h"

#include "level/tasks/levelsettings/LevelSettingsJson.h"
#include "level/tasks/levelsettings/LevelSettingsProviderFromResources.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace level {

namespace {

std::string Suffix(core::GameLevelGroup group) {
    if (group == core::GameLevelGroup::A) return {};
    return std::string(1, static_cast<char>('A' + static_cast<int>(group)));
}

}  // namespace

std::string LevelSettingsProviderFromBundle::LevelPath(int level, core::GameLevelGroup group) {
    const std::string number = std::to_string(level);
    // The number names both the folder and the asset, without an extension: level 12 in the group
    // of value 1 gives "Assets/Levels/12/Level12SettingsB".
    return std::string(kLevelsFolder) + number + "/Level" + number + "Settings" + Suffix(group);
}

std::string LevelSettingsProviderFromBundle::StrikeLevelPath(int level, core::GameLevelGroup group) {
    const std::string number = std::to_string(level);
    return std::string(kStrikeLevelsFolder) + number + "/StrikeLevel" + number + "Settings" + Suffix(group);
}

void LevelSettingsProviderFromBundle::GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) {
    Load(LevelPath(level, group), std::move(callback));
}

void LevelSettingsProviderFromBundle::GetStrikeLevelSettings(int level, core::GameLevelGroup group,
                                                             Callback callback) {
    Load(StrikeLevelPath(level, group), std::move(callback));
}

// Throws inside the caller's own call and never uses the callback, so no completion follows.
void LevelSettingsProviderFromBundle::GetHalloweenLevelSettings(int, core::GameLevelGroup, Callback) {
    throw NotImplementedException("Seasonal levels are not kept in bundles");
}

void LevelSettingsProviderFromBundle::Load(const std::string& path, Callback callback) {
    std::shared_ptr<bool> disposed = _disposed;
    std::shared_ptr<LoadReport> report = _lastLoad;
    _bundleProvider.GetAssetFromBundleAsync(path, [disposed, report, path, callback](std::optional<std::string> text) {
        if (*disposed) return;
        LevelSettings record;
        try {
            // This message has no path in front, so the handler below reports it whole.
            if (!text) throw std::runtime_error("the level's record is missing from the bundles");
            record = ReadLevelSettings(*text, path);
        } catch (const std::exception& error) {
            const std::string message = error.what();
            const std::string prefix = path + ": ";
            *report = {path, message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message};
            if (callback) callback(nullptr);
            return;
        }
        *report = {path, {}};
        // The record is local to this completion, so the receiver must copy what it wants to keep.
        if (callback) callback(&record);
    });
}

}  // namespace level
