#pragma once
// The platform games service's achievements as the game uses them: whether
// its local user is signed in, and a progress report for one platform
// achievement id (progress in percent) whose callback carries the service's
// success flag.
//
// Protocol: main thread only; each report's callback runs once, later, on
// the main thread.

#include <functional>
#include <string>

namespace platform::services::games {

class IGamesAchievementsService {
public:
    virtual ~IGamesAchievementsService() = default;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool success)> callback) = 0;
};

}  // namespace platform::services::games
