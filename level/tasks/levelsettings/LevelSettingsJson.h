#pragma once
// The field JSON form of a level's designer record as the level packs and
// bundles store it (stacks as {ResourceCount, ResourceType}); missing fields
// keep their defaults.

#include "level/tasks/LevelSettings.h"
#include "platform/json/Json.h"

namespace level {
PLATFORM_JSON_RECORD_WITH_DEFAULT(ResourceStack, ResourceCount, ResourceType)
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelSettings, FailCount, FullTime, GoalDefinitions, UserTime, Level,
                                  PredictedFailCount, ResourcesOnStart, VisibleResourceTypes, ComicsName,
                                  ProductionVanBoosterLocked, Hard, ChallengeTime, CustomLevelTrack, StarCapacity)
}  // namespace level
