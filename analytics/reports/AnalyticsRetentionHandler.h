#pragma once
// Day-N returns counted by the device's clock from the first start's UTC
// date: the day-one rolling report when a start falls on the very next
// date, and each fixed day (1, 3, 7, 14, 21, 28) once, on the first start at
// least that many dates later.
//
// Protocol: project-wide; Initialize runs TrackRetention once. A stored date
// that does not parse is logged and kept, and nothing is reported that run.

#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

#include <array>

namespace save {
class ISaveManager;
}

namespace analytics {

class IGameAnalyticsGroup;
class IUtcClock;

class AnalyticsRetentionHandler : public platform::di::IInitializable {
public:
    static constexpr std::array<int, 6> RetentionDays{1, 3, 7, 14, 21, 28};

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Inject = platform::di::Inject<IGameAnalyticsGroup&, save::ISaveManager&, IUtcClock*>;
    // Without a clock the device's own is read.
    AnalyticsRetentionHandler(IGameAnalyticsGroup& analyticsSystems, save::ISaveManager& saveManager,
                              IUtcClock* clock = nullptr);

    void Initialize() override { TrackRetention(); }
    void TrackRetention();

private:
    IGameAnalyticsGroup& _analyticsSystems;
    save::ISaveManager& _saveManager;
    IUtcClock* _clock;
};

}  // namespace analytics
