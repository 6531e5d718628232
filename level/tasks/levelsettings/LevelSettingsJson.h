#pragma once
// The field JSON form of a level's designer record as the level packs and
// bundles store it (stacks as {ResourceCount, ResourceType}); missing fields
// keep their defaults.

#include "level/tasks/LevelSettings.h"
#include "platform/json/Json.h"

#include <string_view>

namespace level {
PLATFORM_JSON_RECORD_WITH_DEFAULT(ResourceStack, ResourceCount, ResourceType)
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelSettings, FailCount, FullTime, GoalDefinitions, UserTime, Level,
                                  PredictedFailCount, ResourcesOnStart, VisibleResourceTypes, ComicsName,
                                  ProductionVanBoosterLocked, Hard, ChallengeTime, CustomLevelTrack, StarCapacity)

// The record of `text` as a designer wrote it: a field the record does not
// have (a misspelt one, in the record or in a start stack) is refused with
// the closest known name, as scene documents refuse theirs. Errors
// (platform::json::JsonError) name `source` first.
LevelSettings ReadLevelSettings(std::string_view text, std::string_view source);
}  // namespace level
