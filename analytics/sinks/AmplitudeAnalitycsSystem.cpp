/*
 * Passes analytics events to the publisher's facade. Most overrides here hand LogBuilt an event
 * name and a function that builds the parameters, while LogEventInternal is the point where a
 * finished event enters the facade. User properties and revenue skip that path and call the facade
 * directly. The sink holds the facade by reference, so the facade must outlive it, and a static
 * pointer tracks the sink constructed last.
 */
#include "analytics/sinks/AmplitudeAnalitycsSystem.h"

#include <cstdlib>

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/RevenueEventData.h"
#include "analytics/publisher/AnalyticsFacade.h"
#include "app/context/GameContext.h"

namespace analytics {

namespace {

// The process context of the live host: one left from an earlier host (a
// test's, a restarted run's) would post through a destroyed object.
Orvex::Analytics::AnalyticsFacade& FacadeOfLiveHost() {
    // A null host context marks a process context whose host is gone. The replacement must happen
    // before Analytics() is called, because the sink keeps the returned reference for its whole
    // life.
    if (app::GameContext::Instance().HostContext() == nullptr) app::GameContext::RecreateInstance();
    return app::GameContext::Instance().Analytics();
}

}  // namespace

// Building a sink this way may replace the process context as a side effect, before the other
// constructor runs. Callers that hold references into the old context must not keep using them.
AmplitudeAnalitycsSystem::AmplitudeAnalitycsSystem(AnalyticsGlobalContext& analyticsGlobalContext,
                                                   save::ISaveManager& saveManager,
                                                   online::IRemoteSettingsManager& remoteSettingsManager)
    : AmplitudeAnalitycsSystem(analyticsGlobalContext, saveManager, remoteSettingsManager, FacadeOfLiveHost()) {}

AmplitudeAnalitycsSystem::AmplitudeAnalitycsSystem(AnalyticsGlobalContext& analyticsGlobalContext,
                                                   save::ISaveManager& saveManager,
                                                   online::IRemoteSettingsManager& remoteSettingsManager,
                                                   Orvex::Analytics::AnalyticsFacade& facade)
    : GenericAnalyticsSystem(analyticsGlobalContext, saveManager, remoteSettingsManager), _analytics(facade) {
    // The newest sink takes the pointer over from any earlier one, without a check.
    _instance = this;
}

AmplitudeAnalitycsSystem::~AmplitudeAnalitycsSystem() {
    // Clears the pointer only if it is still this sink's. If A is built, then B, and A is
    // destroyed, the pointer stays on B; when B is destroyed it becomes null and does not go back
    // to an earlier sink.
    if (_instance == this) _instance = nullptr;
}

bool AmplitudeAnalitycsSystem::IsFirstTier() const {
    // Reads the tier on each call, so a later change in the global context shows at once.
    return _analyticsGlobalContext.GetAnalyticsCountryTier() == ECountryTier::Tier1;
}

void AmplitudeAnalitycsSystem::UpdateUserProperties(const ParameterMap& properties) {
    for (const auto& [key, value] : properties) {
        _analytics.SetUserProperty(key, std::optional<AnalyticsValue>(value));
    }
}

// The two unnamed integers are the time left with reward and the time assist; the interface passes
// them but this event leaves them out. Many neighbouring arguments are plain integers, so the
// compiler will not notice two that are swapped in the call below.
void AmplitudeAnalitycsSystem::LevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                        const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int timeLeft,
                                        int, int, int levelTime, int actions, int hard, int baseBuildingState,
                                        int currencyAdded, bool adBoostUsed, int attempt, int userTime,
                                        int platformTime, float firstBoosterTime, int firstBoosterCloseness,
                                        int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                                        bool eventStrike5, bool eventKeys,
                                        const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice,
                                        int star, int foods, int tools, bool isLike) {
    // The function captures the arguments by reference, here and in the other events, so it may
    // only run before this method returns.
    LogBuilt("level_won", [&] {
        return LevelWonParameters(levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, timeLeft,
                                  levelTime, actions, hard, baseBuildingState, currencyAdded, adBoostUsed, attempt,
                                  userTime, platformTime, firstBoosterTime, firstBoosterCloseness, boostPreLevelUsed,
                                  boostOnLevelUsed, boostUsed, eventStrike5, eventKeys, timeBoosterUsedInfo,
                                  extraTimeTotalPrice, star, foods, tools, isLike);
    });
}

void AmplitudeAnalitycsSystem::LogException(const std::exception& ex) {
    // The message is copied into a string, so the parameters do not point into the exception.
    LogBuilt("purchase_exception", [&] { return ParameterMap{{"reason", std::string(ex.what())}}; });
}

void AmplitudeAnalitycsSystem::LogRevenue(const RevenueEventData& revenueEventData) {
    const meta::BuyResultArgs& result = revenueEventData.BuyResultArgs;
    // The decimal price goes through its text form to become a double. strtod gives 0 when the
    // text does not start with a number, and it follows the C locale's decimal point.
    const double price = std::strtod(result.Price.ToString().c_str(), nullptr);
    // The coefficient affects this property alone. With a price of 4.99 and a coefficient of 2 the
    // property is 9.98, while the facade call below still receives 4.99 as its price.
    ParameterMap properties{{"revenue_local ", price * static_cast<double>(revenueEventData.Coefficient)}};
    std::string revenueType = "product";
    // The sale name decides the type of revenue. An empty name leaves "product" and adds neither
    // name nor placement; otherwise the type is "sale" and the placement is "shop" or "window",
    // depending on FromMarket.
    if (!revenueEventData.SaleName.empty()) {
        properties.Set("name", revenueEventData.SaleName);
        properties.Set("placement", std::string(revenueEventData.FromMarket ? "shop" : "window"));
        revenueType = "sale";
    }
    _analytics.LogRevenue(revenueEventData.Product, revenueEventData.Quantity, static_cast<float>(price),
                          result.Receipt, result.Signature, revenueType, properties, result.Validated, std::nullopt);
}

// The decimal price and the currency are ignored; the price goes out as the text in
// analyticsPrice.
void AmplitudeAnalitycsSystem::SaleEnabled(const std::string& name, const core::Decimal&, const std::string&,
                                           const std::string& analyticsPrice, const std::string& productId) {
    LogBuilt("sale_enabled",
             [&] { return ParameterMap{{"name", name}, {"price", analyticsPrice}, {"product_id", productId}}; });
}

void AmplitudeAnalitycsSystem::ExceptionOccured(const std::string& type, const std::string& condition,
                                                const std::string& stacktrace, const std::string& hash) {
    LogBuilt("exception", [&] {
        return ParameterMap{{"type", type}, {"condition", condition}, {"stacktrace", stacktrace}, {"hash", hash}};
    });
}

void AmplitudeAnalitycsSystem::LogEventInternal(std::string_view eventName, const ParameterMap* parameters) {
    // The pointer is passed on as received, so an event without parameters reaches the facade as
    // null.
    _analytics.LogEvent(eventName, parameters);
}

}  // namespace analytics
