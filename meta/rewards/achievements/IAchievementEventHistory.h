#pragma once
// The player's saved live events as the retro event check reads them: id,
// state and progress (0 to 1) of each record of "running_events". The live
// events own that value; until their records are bound here the stand-in
// NoAchievementEventHistory reports none.

#include "meta/rewards/IEvent.h"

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

// Stand-in bound by AchievementSystemInstaller until the live events bind
// their reader of the saved records.
class NoAchievementEventHistory final : public IAchievementEventHistory {
public:
    std::vector<AchievementEventRecord> GetRunningEvents() const override { return {}; }
};

}  // namespace meta
