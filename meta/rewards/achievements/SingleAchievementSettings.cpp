/*
 * Renders an achievement's settings as one line of text, such as "[first]LevelComplete x 3".
 */
#include "meta/rewards/achievements/SingleAchievementSettings.h"

#include "core/text/EnumInfo.h"

namespace meta {

std::string SingleAchievementSettings::ToString() const {
    return "[" + Id + "]" + core::EnumToString(AchievementEventType) + " x " + std::to_string(Count);
}

}  // namespace meta
