#pragma once
// The player's saved live events as the retro event check reads them: id,
// state and progress (0 to 1) of each record of "running_events".
// EventAchievementHistory answers from the live events' manager.

#include "meta/events/EventEnums.h"

#include <string>
#include <vector>

namespace meta {

struct AchievementEventRecord {
    std::string Id;
    EEventState State = EEventState::Planned;
    float Progress = 0;
};

class IAchievementEventHistory {
public:
    virtual ~IAchievementEventHistory() = default;
    virtual std::vector<AchievementEventRecord> GetRunningEvents() const = 0;
};

}  // namespace meta
