#pragma once
// What the list window and the retro checks ask of the achievement system:
// the designer list and one achievement's progress.

#include "meta/rewards/achievements/SingleAchievementSettings.h"

#include <string_view>
#include <utility>

namespace meta {

class IAchievementSystem {
public:
    virtual ~IAchievementSystem() = default;
    virtual const AchievementSystemSettings& GetSettings() const = 0;
    // (saved count, target) of the first achievement with this id; (0, 1)
    // for an id no achievement has.
    virtual std::pair<int, int> GetAchievementProgress(std::string_view achievementId) const = 0;
};

}  // namespace meta
