#pragma once
// The retro achievement check's view of the live events: every event of the
// manager's list (restored from "running_events" when it was made) as id,
// state and progress. Without a manager there are none.

#include "meta/rewards/achievements/IAchievementEventHistory.h"
#include "platform/di/Inject.h"

namespace meta {

class EventManager;

class EventAchievementHistory final : public IAchievementEventHistory {
public:
    using Inject = platform::di::Inject<EventManager*>;
    explicit EventAchievementHistory(EventManager* events) : _events(events) {}

    std::vector<AchievementEventRecord> GetRunningEvents() const override;

private:
    EventManager* _events;
};

}  // namespace meta
