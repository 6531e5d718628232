/*
 * Overrides level parameters from a map keyed by pack and level, and hands back the caller's
 * default where the map has no value. SetEntry and Find both turn the level type into a pack
 * through Pack, so writing and reading agree on which types share entries. Each getter decides for
 * its own field, so one entry can override the difficulty and leave the times at their defaults.
 */
#pragma once
// A test double of the remote settings: IRemoteSettingsManager over entries
// held in memory. Current and Random share the main pack, Strike5 and
// Halloween have their own, Previous has none.

#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/files/RemoteCurrencySettings.h"

#include <map>
#include <optional>
#include <utility>

namespace test_support {

class FakeRemoteSettingsManager : public online::IRemoteSettingsManager {
public:
    // An unset optional means not overridden, so a ChallengeTime of 0 or an empty FullTime list
    // still replaces the default. Goals and ResourcesOnStart have no such mark: when empty they
    // count as not given.
    struct LevelEntry {
        std::optional<std::vector<int>> FullTime;
        std::optional<int> ChallengeTime;
        std::optional<int> Difficulty;
        std::optional<std::vector<int>> StarCapacities;
        std::vector<std::string> Goals;
        level::ResourceStacks ResourcesOnStart;
    };

    // The reader gets a const view of the same object, so later changes made through `currencies`
    // are visible to it.
    std::shared_ptr<const online::RemoteCurrencySettings> GetCurrencySettings() const override { return currencies; }
    // The remote currency rates; none: the file is not loaded.
    std::shared_ptr<online::RemoteCurrencySettings> currencies;

    // Replaces the whole entry; fields of an earlier one are not merged. What is set for Random at
    // level 7 is also what Current reads at level 7.
    void SetEntry(save::ELevelType levelType, int level, LevelEntry entry) {
        _entries[{Pack(levelType), level}] = std::move(entry);
    }

    std::vector<std::string> GetLevelGoals(int level, std::vector<std::string> defaultGoals,
                                           save::ELevelType levelType) override {
        const LevelEntry* entry = Find(level, levelType);
        return entry && !entry->Goals.empty() ? entry->Goals : defaultGoals;
    }
    std::vector<int> GetLevelFullTime(int level, std::vector<int> defaultValue, save::ELevelType levelType) override {
        const LevelEntry* entry = Find(level, levelType);
        return entry && entry->FullTime ? *entry->FullTime : defaultValue;
    }
    int GetLevelChallengeTime(int level, int defaultValue, save::ELevelType levelType) override {
        const LevelEntry* entry = Find(level, levelType);
        return entry && entry->ChallengeTime ? *entry->ChallengeTime : defaultValue;
    }
    int GetLevelDifficulty(int level, int defaultValue, save::ELevelType levelType) override {
        const LevelEntry* entry = Find(level, levelType);
        return entry && entry->Difficulty ? *entry->Difficulty : defaultValue;
    }
    std::vector<int> GetWinChestStarCapacities(int level, std::vector<int> defaultValue,
                                               save::ELevelType levelType) override {
        const LevelEntry* entry = Find(level, levelType);
        return entry && entry->StarCapacities ? *entry->StarCapacities : defaultValue;
    }
    level::ResourceStacks GetLevelResourcesOnStart(int level, level::ResourceStacks defaultValue,
                                                   save::ELevelType levelType) override {
        const LevelEntry* entry = Find(level, levelType);
        return entry && !entry->ResourcesOnStart.empty() ? level::CopyStacks(entry->ResourcesOnStart) : defaultValue;
    }

private:
    static std::optional<save::ELevelType> Pack(save::ELevelType levelType) {
        if (levelType == save::ELevelType::Previous) return std::nullopt;
        if (levelType == save::ELevelType::Random) return save::ELevelType::Current;
        return levelType;
    }
    // The pointer refers into the map. Adding other entries leaves it valid, as map nodes do not
    // move; setting the same key overwrites what it points to.
    const LevelEntry* Find(int level, save::ELevelType levelType) const {
        const auto pack = Pack(levelType);
        // Previous stops here; a search with the empty pack would match whatever was set under
        // Previous.
        if (!pack) return nullptr;
        const auto it = _entries.find({pack, level});
        return it == _entries.end() ? nullptr : &it->second;
    }

    std::map<std::pair<std::optional<save::ELevelType>, int>, LevelEntry> _entries;
};

}  // namespace test_support
