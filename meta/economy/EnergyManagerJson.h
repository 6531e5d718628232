#pragma once
// The field JSON form of the lives record, as the profile stores it.

#include "meta/economy/EnergyManager.h"
#include "platform/json/Json.h"

namespace meta {
PLATFORM_JSON_RECORD_WITH_DEFAULT(EnergyManager::GameSettings, CurrentCount, CurrentMaxCount, LastInfinityTime,
                                  LastRestoreTime, LastLifeRestoreTime)
}  // namespace meta
