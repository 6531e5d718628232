#pragma once
// The field JSON form of a life-storage pack, as the profile stores the list
// ("energy_storage").

#include "meta/economy/lives/EnergyStorage.h"
#include "platform/json/Json.h"

namespace meta {
PLATFORM_JSON_RECORD_WITH_DEFAULT(EnergyStorage, Id, SourceType, SourceName, Count)
}  // namespace meta
