#pragma once
// The base of every analytics sink. It implements all the operations once:
// most build an event (a name and a parameter map, or no map) and pass it to
// the send gate LogEvent, which either hands it unchanged to the sink's one
// hook LogEventInternal or drops it without trace. A sink replaces the
// operations it sends differently (the ones marked F in
// GameAnalyticsOperations.def are the base's alone) and inherits the rest.
//
// The gate: an event leaves when the remote switch "analytics_for_tier_2_3"
// is on, the player's analytics tier is Tier1 or the active profile marks a
// paying player ("pay_user"); otherwise only the seven events of
// AnalyticsHelper::EventsForTier23 leave. Without an active profile the
// player counts as not paying. The gate reads the switch, the tier and the
// flag at every event; the tier and the flag are decoded once per change of
// the profile. An operation asks the gate before it builds its map, so an
// event that would be dropped costs no allocation.
//
// Main thread only; the base keeps no state besides its references and that
// decoding cache.

#include "analytics/core/IGameAnalytics.h"
#include "platform/di/Inject.h"

#include <cstdint>
#include <string_view>

namespace online {
class IRemoteSettingsManager;
}
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save

namespace analytics {

class AnalyticsGlobalContext;

#define ANALYTICS_KIND_V
#define ANALYTICS_KIND_F final

class GenericAnalyticsSystem : public IGameAnalytics {
public:
    using Inject = platform::di::Inject<AnalyticsGlobalContext&, save::ISaveManager&, online::IRemoteSettingsManager&>;
    GenericAnalyticsSystem(AnalyticsGlobalContext& analyticsGlobalContext, save::ISaveManager& saveManager,
                           online::IRemoteSettingsManager& remoteSettingsManager);

#define ANALYTICS_OPERATION(SLOT, KIND, NAME, PARAMS, ARGS) void NAME PARAMS override ANALYTICS_KIND_##KIND;
#include "analytics/core/GameAnalyticsOperations.def"
#undef ANALYTICS_OPERATION

    // The send gate; `parameters` null for an event without a map.
    virtual void LogEvent(std::string_view eventName, const ParameterMap* parameters);
    // Delivers an event that passed the gate, name and map unchanged.
    virtual void LogEventInternal(std::string_view eventName, const ParameterMap* parameters) = 0;

    // True when this player's events are not cut down to the tier list.
    bool IsCutoffAnalyticDisable() const;

    // Adds granted items to dict1 and returns it: coins summed into
    // "currency_added", infinite items under "{plain item}_time_added",
    // others under "{item}_added"; counts below 1 are skipped.
    static ParameterMap& MergeItemsAddedDictionary(ParameterMap& dict1, const AnalyticsItemMap& dict2);

    // The parameters of "level_won" (the sinks that send it their own way
    // send this map).
    static ParameterMap LevelWonParameters(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                           const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int timeLeft,
                                           int levelTime, int actions, int hard, int baseBuildingState,
                                           int currencyAdded, bool adBoostUsed, int attempt, int userTime,
                                           int platformTime, float firstBoosterTime, int firstBoosterCloseness,
                                           int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                                           bool eventStrike5, bool eventKeys,
                                           const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice,
                                           int star, int foods, int tools, bool isLike);

protected:
    // Whether LogEvent would pass an event of that name now.
    bool WillSend(std::string_view eventName) const;
    // Builds the map (build() returns a ParameterMap) only when the gate
    // would pass the event, then passes it.
    template <class Build>
    void LogBuilt(std::string_view eventName, Build&& build) {
        if (!WillSend(eventName)) return;
        const ParameterMap parameters = build();
        LogEvent(eventName, &parameters);
    }

    AnalyticsGlobalContext& _analyticsGlobalContext;
    save::ISaveManager& _saveManager;
    online::IRemoteSettingsManager& _remoteSettingsManager;

private:
    bool IsPayUser() const;

    mutable const save::ISaveStorage* _payStorage = nullptr;
    mutable std::uint64_t _payRevision = 0;
    mutable bool _isPayUser = false;
};

#undef ANALYTICS_KIND_V
#undef ANALYTICS_KIND_F

}  // namespace analytics
