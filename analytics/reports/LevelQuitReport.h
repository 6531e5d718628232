#pragma once
// The level-quit report of both quit handlers: the same arguments from the
// two analytics contexts, by kind of level.

#include "analytics/core/AnalyticsEnums.h"

#include <string>

namespace meta {
class IEvent;
class IEventManager;
}  // namespace meta
namespace save {
class ISaveManager;
}

namespace analytics {

class AnalyticsGlobalContext;
class AnalyticsLevelContext;
class IGameAnalyticsGroup;

struct LevelQuitReport {
    IGameAnalyticsGroup& analyticsSystems;
    AnalyticsGlobalContext& analyticsGlobalContext;
    AnalyticsLevelContext& analyticsLevelContext;
    save::ISaveManager& saveManager;
    meta::IEventManager& eventManager;

    // A replayed previous level, a challenge level (with `challengeLevelTime`)
    // or a main-line level (the custom form when the scene holds designer
    // metrics). False, with nothing sent, for any other kind.
    bool SendLevelQuit(ELevelQuitReason reason, int challengeLevelTime) const;
    void SendEventLevelQuit(ELevelQuitReason reason, const meta::IEvent& event, const std::string& eventConfig,
                            int levelTime) const;
};

}  // namespace analytics
