#pragma once
// The games service's achievements on this machine: a signed-in flag and the
// reports it was given, each kept until Complete answers it (tests and the
// desktop program decide the outcome). With an automatic outcome set, each
// report is answered as soon as Pump runs (the host's frame). Completed
// reports are remembered in order with their outcome.

#include "platform/services/games/GamesAchievementsService.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::services::games {

class LocalGamesAchievementsService final : public IGamesAchievementsService {
public:
    struct Report {
        std::string AchievementId;
        double Progress = 0;
        bool Success = false;
    };

    bool IsAuthenticated() const override { return _authenticated; }
    void SetAuthenticated(bool authenticated) { _authenticated = authenticated; }

    void ReportProgress(const std::string& achievementId, double progress,
                        std::function<void(bool success)> callback) override;

    std::size_t PendingCount() const { return _pending.size(); }
    // The oldest pending report's achievement id ("" when none).
    std::string PendingId() const { return _pending.empty() ? std::string() : _pending.front().report.AchievementId; }
    // Answers the oldest pending report; false when none waits.
    bool Complete(bool success);
    // Answers every pending report with the automatic outcome, when one is set.
    void Pump();
    void SetAutomaticOutcome(std::optional<bool> success) { _automatic = success; }

    const std::vector<Report>& Completed() const { return _completed; }

private:
    struct Pending {
        Report report;
        std::function<void(bool)> callback;
    };
    bool _authenticated = false;
    std::optional<bool> _automatic;
    std::deque<Pending> _pending;
    std::vector<Report> _completed;
};

}  // namespace platform::services::games
