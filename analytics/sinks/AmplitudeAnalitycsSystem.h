#pragma once
// The product-analytics sink, the third the installer binds. It inherits the
// catalogue's events and hands each one its gate passes to the publisher's
// facade (taken from the process context at construction); six operations
// send something else or more than the base: the user properties (one
// property each, not gated), "level_won" without the milestone events,
// "purchase_exception" (its "reason" is the exception's message), the
// revenue record (not gated), "sale_enabled" and "exception".
//
// Instance() is the sink constructed last and is cleared when that sink is
// destroyed, so the process context's first-tier question never reaches a
// freed sink. Main thread only.

#include "analytics/core/GenericAnalyticsSystem.h"

namespace Orvex::Analytics {
class AnalyticsFacade;
}

namespace analytics {

class AmplitudeAnalitycsSystem : public GenericAnalyticsSystem {
public:
    using Inject = GenericAnalyticsSystem::Inject;
    AmplitudeAnalitycsSystem(AnalyticsGlobalContext& analyticsGlobalContext, save::ISaveManager& saveManager,
                             online::IRemoteSettingsManager& remoteSettingsManager);
    // With a facade of the caller's (tests, benches).
    AmplitudeAnalitycsSystem(AnalyticsGlobalContext& analyticsGlobalContext, save::ISaveManager& saveManager,
                             online::IRemoteSettingsManager& remoteSettingsManager,
                             Orvex::Analytics::AnalyticsFacade& facade);
    ~AmplitudeAnalitycsSystem() override;
    AmplitudeAnalitycsSystem(const AmplitudeAnalitycsSystem&) = delete;
    AmplitudeAnalitycsSystem& operator=(const AmplitudeAnalitycsSystem&) = delete;

    static AmplitudeAnalitycsSystem* Instance() { return _instance; }
    bool IsFirstTier() const;

    void UpdateUserProperties(const ParameterMap& properties) override;
    void LevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                  int boostsExtraTimeUsed, int timeLeft, int timeLeftWithReward, int timeAssist, int levelTime,
                  int actions, int hard, int baseBuildingState, int currencyAdded, bool adBoostUsed, int attempt,
                  int userTime, int platformTime, float firstBoosterTime, int firstBoosterCloseness,
                  int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                  const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice, int star, int foods,
                  int tools, bool isLike) override;
    void LogException(const std::exception& ex) override;
    void LogRevenue(const RevenueEventData& revenueEventData) override;
    void SaleEnabled(const std::string& name, const core::Decimal& price, const std::string& priceCurrency,
                     const std::string& analyticsPrice, const std::string& productId) override;
    void ExceptionOccured(const std::string& type, const std::string& condition, const std::string& stacktrace,
                          const std::string& hash) override;

    void LogEventInternal(std::string_view eventName, const ParameterMap* parameters) override;

private:
    static inline AmplitudeAnalitycsSystem* _instance = nullptr;
    Orvex::Analytics::AnalyticsFacade& _analytics;
};

}  // namespace analytics
