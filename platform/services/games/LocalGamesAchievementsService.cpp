#include "platform/services/games/LocalGamesAchievementsService.h"

#include <utility>

namespace platform::services::games {

void LocalGamesAchievementsService::ReportProgress(const std::string& achievementId, double progress,
                                                   std::function<void(bool success)> callback) {
    _pending.push_back(Pending{Report{achievementId, progress, false}, std::move(callback)});
}

bool LocalGamesAchievementsService::Complete(bool success) {
    if (_pending.empty()) return false;
    Pending next = std::move(_pending.front());
    _pending.pop_front();
    next.report.Success = success;
    _completed.push_back(next.report);
    // The callback may report again; the queue is already consistent.
    if (next.callback) next.callback(success);
    return true;
}

void LocalGamesAchievementsService::Pump() {
    if (!_automatic) return;
    // Only the reports waiting now: one made by a callback waits for the next pump.
    for (std::size_t n = _pending.size(); n > 0 && !_pending.empty(); --n) Complete(*_automatic);
}

}  // namespace platform::services::games
