#pragma once
// The level balance patches ("patch_level.json", "patch_strike5.json",
// "patch_halloween.json", the level group's letter before ".json" on the
// server): per level, values that replace the designer record's.
//
//   {"_v": "7", "levels": {
//     "1": {"level_time": [60, 50], "level_difficulty": 1, "level_star_capacity": [1, 2, 3],
//           "level_challenge_time": 40, "goals": ["type=count\nresource=wood\ncount=4"],
//           "resources_on_start": ["5_wood", "3_stone"]}}}
//
// A level's member name is its number counted from 1; its entry is kept
// under the zero-based index. Reading never fails: a broken file (no JSON, a
// name that is no number from 1 up, a "level_time" that is no array, a
// number given twice, a start resource that is no "<count>_<resource>" with
// a 32-bit count and a member of EResourceType) gives a pack without levels
// that keeps the version read. DictionaryToJson writes the device copy,
// which reads back to the same pack.

#include "level/tasks/records/ResourceStack.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace online {

struct RemoteLevelSettings {
    std::vector<int> FullTime;
    int ChallengeTime = 0;
    int Level = 0;
    int Difficulty = 0;
    std::vector<int> StarCapacity;
    std::vector<std::string> GoalDefinitions;
    level::ResourceStacks ResourcesOnStart;

    bool operator==(const RemoteLevelSettings&) const = default;
};

class RemoteLevelSettingsPack {
public:
    std::string Version;

    static RemoteLevelSettingsPack FromJSON(std::string_view text, std::string_view fileName = "patch_level.json");
    // Never nullptr.
    static std::shared_ptr<RemoteLevelSettingsPack> ParseRemoteLevelSettingsPack(
        std::string_view text, std::string_view fileName = "patch_level.json");

    std::string DictionaryToJson() const;
    std::string ToJson() const { return DictionaryToJson(); }
    static std::string SettingsToJson(const RemoteLevelSettings& settings);

    // The entry of a zero-based level index, or nullptr.
    const RemoteLevelSettings* Find(int levelIndex) const {
        const auto it = _remoteLevelSettings.find(levelIndex);
        return it == _remoteLevelSettings.end() ? nullptr : &it->second;
    }
    const std::map<int, RemoteLevelSettings>& Levels() const { return _remoteLevelSettings; }
    void SetLevel(RemoteLevelSettings settings) {
        const int index = settings.Level;
        _remoteLevelSettings[index] = std::move(settings);
    }

    bool operator==(const RemoteLevelSettingsPack&) const = default;

private:
    std::map<int, RemoteLevelSettings> _remoteLevelSettings;
};

}  // namespace online
