#pragma once
// The field JSON form of the lives records: the saved record as the profile
// stores it, and the designer balance of the installer asset.

#include "meta/economy/lives/EnergyManager.h"
#include "platform/json/Json.h"

namespace meta {
PLATFORM_JSON_RECORD_WITH_DEFAULT(EnergyManager::GameSettings, CurrentCount, CurrentMaxCount, LastInfinityTime,
                                  LastRestoreTime, LastLifeRestoreTime)
PLATFORM_JSON_RECORD_WITH_DEFAULT(EnergyManager::BalanceSettings, EnergyPerGame, MaxCount, RestTime)
}  // namespace meta
