#pragma once
// The remote chest patch as the chest manager reads it: pairs of an
// availability test and a list. Every test is false while no patch is
// loaded; a list is empty then. RemoteSettingsManager answers it.

#include "core/enums/EDay.h"
#include "meta/rewards/chests/ChestSet.h"

#include <vector>

namespace online {

class IRemoteChestSets {
public:
    virtual ~IRemoteChestSets() = default;
    // At least one ad-chest container.
    virtual bool IsAdChestSetsAviable() const = 0;
    virtual const std::vector<meta::ChestSetContainer>& GetAdChestSets() const = 0;
    virtual bool IsSuperAdChestSetsAviable() const = 0;
    virtual const std::vector<meta::ChestSetContainer>& GetSuperAdChestSets() const = 0;
    // The first level container holds at least one set.
    virtual bool IsLevelChestSetsAviable() const = 0;
    virtual const std::vector<meta::ChestSetContainer>& GetLevelChestSets() const = 0;
    // At least one set for the day (Day1 for other values).
    virtual bool IsRewardForDayAviable(core::EDay day) const = 0;
    // Nullptr without a patch.
    virtual const std::vector<meta::ChestSet>* GetRewardForDaySets(core::EDay day) const = 0;
    virtual bool IsEventChestSetsAviable() const = 0;
    virtual const std::vector<meta::EventChestSetContainer>& GetEventChestSets() const = 0;
    virtual bool IsResourcesChestSetAvailable() const = 0;
    virtual const std::vector<meta::ChestSet>& GetResourcesChestSet() const = 0;
};

}  // namespace online
