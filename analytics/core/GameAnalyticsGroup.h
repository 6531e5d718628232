#pragma once
// The one IGameAnalyticsGroup: every operation goes to each sink of
// _analyticSystems (every IGameAnalytics binding of the container, in binding
// order), from the first to the last, with the same arguments. It neither
// guards nor catches: a sink that throws keeps the later sinks from that one
// call, and the exception reaches the caller. Only DownloadFinished and
// DownloadQuit are filtered: a pack from the device's cache (Local) reaches
// no sink. It keeps no state; the sink list never changes.

#include "analytics/core/IGameAnalyticsGroup.h"
#include "platform/di/Inject.h"

#include <vector>

namespace analytics {

class GameAnalyticsGroup final : public IGameAnalyticsGroup {
public:
    using Inject = platform::di::Inject<std::vector<IGameAnalytics*>>;
    explicit GameAnalyticsGroup(std::vector<IGameAnalytics*> analyticSystems);

#define ANALYTICS_OPERATION(SLOT, KIND, NAME, PARAMS, ARGS) void NAME PARAMS override;
#include "analytics/core/GameAnalyticsOperations.def"
#undef ANALYTICS_OPERATION

    // The sinks in fan-out order.
    const std::vector<IGameAnalytics*>& Sinks() const { return _analyticSystems; }

private:
    std::vector<IGameAnalytics*> _analyticSystems;
};

}  // namespace analytics
