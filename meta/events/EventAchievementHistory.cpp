/*
 * Builds a new list of records on each call, leaving out null entries; the list is empty when
 * there is no manager.
 */
#include "meta/events/EventAchievementHistory.h"

#include "meta/events/EventManager.h"

namespace meta {

std::vector<AchievementEventRecord> EventAchievementHistory::GetRunningEvents() const {
    std::vector<AchievementEventRecord> records;
    if (_events == nullptr) return records;
    for (const auto& event : _events->GetAllEvents()) {
        if (event) records.push_back({event->GetId(), event->GetEventState(), event->GetProgress()});
    }
    return records;
}

}  // namespace meta
