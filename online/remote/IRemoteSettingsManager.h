#pragma once
// The remote settings as the level flow and the wallet read them
// (RemoteSettingsManager): per level and line of levels, values that replace
// the designer record's, the patches' versions and the currency rates. Each
// level lookup answers the given default when the remote pack has no entry
// for the level (the zero-based level index).

#include "level/tasks/records/ResourceStack.h"
#include "save/enums/ELevelType.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace online {

struct RemoteCurrencySettings;

class IRemoteSettingsManager {
public:
    virtual ~IRemoteSettingsManager() = default;
    // The default also when the remote list is empty.
    virtual std::vector<std::string> GetLevelGoals(int level, std::vector<std::string> defaultGoals,
                                                   save::ELevelType levelType) = 0;
    virtual std::vector<int> GetLevelFullTime(int level, std::vector<int> defaultValue,
                                              save::ELevelType levelType) = 0;
    virtual int GetLevelChallengeTime(int level, int defaultValue, save::ELevelType levelType) = 0;
    virtual int GetLevelDifficulty(int level, int defaultValue, save::ELevelType levelType) = 0;
    virtual std::vector<int> GetWinChestStarCapacities(int level, std::vector<int> defaultValue,
                                                       save::ELevelType levelType) = 0;
    // The default also when the remote list is empty.
    virtual level::ResourceStacks GetLevelResourcesOnStart(int level, level::ResourceStacks defaultValue,
                                                           save::ELevelType levelType) = 0;
    // One star of the win-star chest: the remote entry at the star index, the
    // last entry for a larger index; the default when the remote balance has
    // no list for the level (and for a negative index).
    virtual int GetWinChestStarCapacity(int level, int starIndex, int defaultValue, save::ELevelType levelType) {
        const std::vector<int> capacities = GetWinChestStarCapacities(level, {}, levelType);
        if (capacities.empty() || starIndex < 0) return defaultValue;
        return capacities[std::min<std::size_t>(static_cast<std::size_t>(starIndex), capacities.size() - 1)];
    }
    // The version tag of the first loaded remote settings file; "a" when none is loaded.
    virtual std::string GetVersion() const { return "a"; }
    // The remote currency rates; none while the remote currency file is not loaded.
    virtual std::shared_ptr<const RemoteCurrencySettings> GetCurrencySettings() const { return nullptr; }
    // The versions of the five-streak and seasonal level-balance patches.
    virtual std::string GetStrike5PatchVersion() { return {}; }
    virtual std::string GetHalloweenPatchVersion() { return {}; }
};

}  // namespace online
