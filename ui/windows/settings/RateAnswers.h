#pragma once
// The rate prompt's occasions and the answers reported with it: the rating
// the player gave and what they did in the feedback window.

#include "core/text/EnumInfo.h"

namespace ui {

enum class ERateTrigger : int {
    Unknown = 0,
    StarChest = 1,
    LevelChest = 2,
    AdChest = 3,
    Settings = 4,
    SuperAdChest = 5,
    ChallengeChest = 6,
    EventChest = 7,
    DailyReward = 8,
};
enum class ERating : int { Good = 0, Bad = 1, Close = 2, DontAsk = 3 };
enum class EReview : int { None = 0, Close = 1, ContactUs = 2, NotNow = 3 };

}  // namespace ui

CORE_ENUM_MEMBERS(ui::ERateTrigger, Unknown, StarChest, LevelChest, AdChest, Settings, SuperAdChest, ChallengeChest,
                  EventChest, DailyReward)
CORE_ENUM_MEMBERS(ui::ERating, Good, Bad, Close, DontAsk)
CORE_ENUM_MEMBERS(ui::EReview, None, Close, ContactUs, NotNow)
