/*
 * Names, record by record, the fields that make up the JSON form, going from the single chest item
 * up to the full settings that contain all the others.
 */
#pragma once
// The field JSON form of the chest records, for the economy's installer asset.

#include "meta/rewards/chests/ChestSetSettings.h"
#include "platform/json/Json.h"

namespace meta {
// Each record comes after the records it contains, so keep that order when adding one. The two
// event records name their inherited fields again next to their own. A field added to one of these
// structs also has to be named here to take part in the JSON form.
PLATFORM_JSON_RECORD_WITH_DEFAULT(ChestSetItem, ItemType, Count, Weight)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ChestSet, ChestItems, ChestIconType)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ChestSetContainer, Items, ChestIconType)
PLATFORM_JSON_RECORD_WITH_DEFAULT(EventConsolationChestSet, ChestItems, ChestIconType, MaxItemCount)
PLATFORM_JSON_RECORD_WITH_DEFAULT(EventChestSetContainer, Items, ChestIconType, ConsolationItems, EventId)
PLATFORM_JSON_RECORD_WITH_DEFAULT(WinStarChestCustomStarSettings, LevelIndex, StarCapacity)
PLATFORM_JSON_RECORD_WITH_DEFAULT(WinStarChestSettings, ChestCapacity, DefaultStarCapacity, CustomStarSettings,
                                  TimeResources, HardResources)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ChestSetSettings, AdChestSets, SuperAdChestSets, LevelChestSets, LevelChestCycleSets,
                                  RewardDay1Sets, RewardDay2Sets, RewardDay3Sets, RewardDay4Sets, RewardDay5Sets,
                                  RewardDay6Sets, RewardDay7Sets, ChallengeGiftSets, LevelCompleteCount,
                                  LevelChestOverridedLevels, StarChestSets, StarChestCycleSets, SuperAdChestCount,
                                  SuperAdEnabled, SuperAdChestShowLevel, EventChests, ResourcesChestThreshold,
                                  WinStarChestSettings)
}  // namespace meta
