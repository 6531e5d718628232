/*
 * Turns analytics calls into text that a test can compare. A call on the group reaches the sink,
 * where an overridden operation formats its arguments through the Text overloads and stores them
 * as a report, while an event built by the base passes through LogEventInternal into the recorded
 * events. Both paths also append to one list of lines, which is the place to check the order
 * between reports and events. The wire object holds the save, context, sink and group together and
 * depends on the order they are declared in. Clear() empties the recordings between phases of a
 * test without rebuilding any of that.
 */
#pragma once
// The analytics as a component test sees them: the real GameAnalyticsGroup
// over one recording sink whose gate passes everything (its own profile is a
// tier-1 player), so a test binds `Group()` and reads what was reported.
//
// - events(): the wire, every event the sink base built (name and map).
// - reports: the calls of the operations that the base sends no event for
//   (screens, tutorials, downloads, level results, spent items...), each as
//   its operation name and its arguments as text, in order. Booster sets
//   print as "{A,B}", bonus tables as "{Bonus:uses}", parameter maps as
//   "{key=value}", with " $price" when a price is set; floats in their
//   shortest exact form.
// Header-only: a suite that includes it links analytics.

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/GameAnalyticsGroup.h"
#include "analytics/core/RecordingAnalyticsSystem.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/ICoinMarket.h"
#include "meta/economy/wallet/ILevelTimeMarket.h"
#include "meta/store/IPremiumMarket.h"
#include "core/text/EnumInfo.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "platform/di/DiContainer.h"
#include "tests/support/FakeRemoteSettingsManager.h"
#include "tests/support/ProfileSaveManager.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

namespace test_support {

// One recorded call. Values holds one string for each argument handed to Report, in that order,
// and is empty for an operation without arguments.
struct AnalyticsReport {
    std::string Operation;
    std::vector<std::string> Values;
};

namespace analytics_wire {

inline std::string Text(int value) { return std::to_string(value); }
// A raw character pointer would pick this overload, because pointer to bool is a built-in
// conversion and ranks above building a std::string. It would print "true", so callers must pass a
// std::string.
inline std::string Text(bool value) { return value ? "true" : "false"; }
template <class F>
    requires std::is_floating_point_v<F>
std::string Text(F value) {
    // 32 characters hold the shortest form of a float or double; the longest double takes 24.
    char buffer[32];
    // Picks the shorter of fixed and scientific notation, with fixed winning a tie: 0.5f gives
    // "0.5", 1.0f gives "1" and 100000.0f gives "1e+05". Expected strings in tests must follow
    // this.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}
inline std::string Text(const std::string& value) { return value; }
// Covers enums registered with the core name table. An enum outside it needs its own overload,
// like the two below.
template <core::RegisteredEnum E>
std::string Text(E value) {
    return core::EnumToString(value);
}
inline std::string Text(ui::LevelPackType value) {
    switch (value) {
        case ui::LevelPackType::LineLevels: return "LineLevels";
        case ui::LevelPackType::EventsLevels: return "EventsLevels";
        case ui::LevelPackType::ChallengeLevels: return "ChallengeLevels";
        case ui::LevelPackType::Other: return "Other";
    }
    // Reached for a value outside the named ones, which then prints as its number.
    return std::to_string(static_cast<int>(value));
}
inline std::string Text(online::EPackSource value) {
    // Anything other than Network prints as "Local".
    return value == online::EPackSource::Network ? "Network" : "Local";
}
// A price of zero adds nothing, so a free use and an unset price read the same: "{A}" stays as it
// is, while a price of 5 gives "{A} $5".
inline std::string WithPrice(std::string text, int price) {
    if (price != 0) text += " $" + std::to_string(price);
    return text;
}
template <class Set>
std::string SetText(const Set& set) {
    std::string text = "{";
    for (const auto& item : set) {
        // The text starts as the single character "{", so a size above 1 means an item is already
        // there and a comma is due.
        if (text.size() > 1) text += ",";
        text += core::EnumToString(item);
    }
    return text + "}";
}
inline std::string Text(const analytics::BoosterUsedInfo& value) { return WithPrice(SetText(value.Info), value.Price); }
// Prints the set alone, with no price suffix, unlike the booster and bonus forms.
inline std::string Text(const analytics::TimeBoosterUsedInfo& value) { return SetText(value.Info); }
inline std::string Text(const analytics::BonusUsedInfo& value) {
    std::string text = "{";
    for (const auto& [bonus, uses] : value.Info) {
        if (text.size() > 1) text += ",";
        // Two uses of one bonus and one of another, at price 10, give "{A:2,B:1} $10".
        text += core::EnumToString(bonus) + ":" + std::to_string(uses);
    }
    return WithPrice(text + "}", value.Price);
}
inline std::string Text(const analytics::ParameterMap& value) {
    std::string text = "{";
    for (const auto& [key, entry] : value) {
        if (text.size() > 1) text += ",";
        // Uses the analytics module's own ToText for the values, as the event lines do, so a
        // parameter reads the same in a report and in an event.
        text += key + "=" + analytics::ToText(entry);
    }
    return text + "}";
}

}  // namespace analytics_wire

// The recording sink that also keeps the calls of the operations it sends
// no event for.
class ReportingAnalyticsSystem final : public analytics::RecordingAnalyticsSystem {
public:
    using RecordingAnalyticsSystem::RecordingAnalyticsSystem;
    using BoosterUsedInfo = analytics::BoosterUsedInfo;
    using BonusUsedInfo = analytics::BonusUsedInfo;
    using TimeBoosterUsedInfo = analytics::TimeBoosterUsedInfo;
    using ParameterMap = analytics::ParameterMap;

    // Holds operation calls alone; events go to the base's list and to the merged lines below.
    std::vector<AnalyticsReport> reports;

    // Reports and events as lines, in the order they came: "Operation value
    // value" and "event_name key=value key=value".
    std::vector<std::string> lines;

    // Formats each argument with the matching Text overload. The call is qualified, so the
    // overloads are looked up where this template is written: one for a new argument type must be
    // declared above this class, or it will not be found.
    template <class... Args>
    void Report(std::string operation, const Args&... args) {
        // The braces make the arguments format from left to right. The operation name is moved
        // into the report, which is why the line below starts from the stored copy.
        reports.push_back({std::move(operation), {analytics_wire::Text(args)...}});
        std::string line = reports.back().Operation;
        // Values are joined by a space without quoting, so an empty string leaves two spaces in a
        // row and a text with spaces cannot be split back. Compare Values when that matters.
        for (const std::string& value : reports.back().Values) line += " " + value;
        lines.push_back(std::move(line));
    }
    void LogEventInternal(std::string_view eventName, const ParameterMap* parameters) override {
        // The base records the event first, so it shows up in the recorded events as well as in
        // the merged lines.
        RecordingAnalyticsSystem::LogEventInternal(eventName, parameters);
        std::string line(eventName);
        // An event may come without parameters; its line is then just the name.
        if (parameters != nullptr) {
            for (const auto& [key, value] : *parameters) line += " " + key + "=" + analytics::ToText(value);
        }
        lines.push_back(std::move(line));
    }

    void ScreenVisit(analytics::EScreenType screenType) override { Report("ScreenVisit", screenType); }
    void ClickBuyButton(const std::string& productId, const std::string& saleName, const std::string& placement) override {
        Report("ClickBuyButton", productId, saleName, placement);
    }
    void ScreenSpentTime(analytics::EScreenType screenType, int screenTime) override {
        Report("ScreenSpentTime", screenType, screenTime);
    }
    void SaleEnabled(const std::string& name, const core::Decimal& price, const std::string& priceCurrency,
                     const std::string& analyticsPrice, const std::string& productId) override {
        // The price goes in as text because Text has no overload for a decimal.
        Report("SaleEnabled", name, price.ToString(), priceCurrency, analyticsPrice, productId);
    }
    void TutorialStart(const std::string& type) override { Report("TutorialStart", type); }
    void TutorialStep(const std::string& type, int step) override { Report("TutorialStep", type, step); }
    void TutorialComplete(const std::string& type) override { Report("TutorialComplete", type); }
    void FirstInteractionLoaded() override { Report("FirstInteractionLoaded"); }
    void FirstInteractionLevelStarted() override { Report("FirstInteractionLevelStarted"); }
    void TaskCancelled(int level) override { Report("TaskCancelled", level); }
    void DoubleTheReward(int level, int currencyAdded) override { Report("DoubleTheReward", level, currencyAdded); }
    void ItemSpent(analytics::EAnalyticsItemType itemType) override { Report("ItemSpent", itemType); }
    // Both numbers are floats in shortest form, so a whole price of 2 prints "2", not "2.0".
    void PurchaseEnergy(float timeToRestore, float price) override { Report("PurchaseEnergy", timeToRestore, price); }
    void PurchaseLife(float timeToRestore, float price) override { Report("PurchaseLife", timeToRestore, price); }
    // Store id, product, quantity, from market, sale, coefficient, verified, price, currency; never the receipt.
    void LogRevenue(const analytics::RevenueEventData& data) override {
        // Picks single fields from the data, so a field added to the revenue data does not appear
        // here until it is listed. The price and the currency are turned into text before the
        // call.
        Report("LogRevenue", data.BuyResultArgs.Id, data.Product, data.Quantity, data.FromMarket, data.SaleName,
               data.Coefficient, data.Verified, data.BuyResultArgs.Price.ToString(),
               core::EnumToString(data.BuyResultArgs.CurrencyType));
    }
    void SetCrashlyticsCustomKey(const std::string& key, const std::string& value) override {
        Report("SetCrashlyticsCustomKey", key, value);
    }
    // The explicit std::string matters: what() returns a character pointer, which would otherwise
    // print as "true".
    void LogException(const std::exception& error) override { Report("LogException", std::string(error.what())); }
    void DownloadWindowOpened(ui::LevelPackType levelPackType, const std::string& path) override {
        Report("DownloadWindowOpened", levelPackType, path);
    }
    void DownloadWindowClosed(const std::string& loaded, ui::LevelPackType levelPackType, const std::string& path,
                              const std::string& error) override {
        Report("DownloadWindowClosed", loaded, levelPackType, path, error);
    }
    void DownloadFinished(double time, ui::LevelPackType levelPackType, online::EPackSource source,
                          const std::string& path, const std::string& error) override {
        // The time comes first here and the pack type second; DownloadQuit below has them the
        // other way round, so indexes into Values do not carry over between the two.
        Report("DownloadFinished", time, levelPackType, source, path, error);
    }
    void DownloadQuit(ui::LevelPackType levelPackType, double time, const std::string& loaded,
                      online::EPackSource source, const std::string& path, const std::string& error) override {
        Report("DownloadQuit", levelPackType, time, loaded, source, path, error);
    }
    void PreviousLevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                            int boostsExtraTimeUsed, int progress, int timeAssist) override {
        // As in the level results below, the values follow the parameter order. Many neighbours
        // are plain ints, so the compiler accepts two swapped ones; check the order by hand when
        // changing a signature.
        Report("PreviousLevelLosed", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, progress,
               timeAssist);
    }
    void ChallengeLevelLosed(int levelNumber, int levelSerialNumber, const BoosterUsedInfo& boosterUsedInfo,
                             const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress, int timeAssist,
                             int actions, int difficulty, int hard, int baseBuildingState, bool adBoostUsed,
                             int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5,
                             bool eventKeys, int goalsLeft, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                             int levelTime, int extraTimeTotalPrice, int attempt) override {
        // The serial number sits at index 1 and moves the booster set to index 2. The attempt
        // comes last, at index 21, whereas LevelLosed has it at index 10.
        Report("ChallengeLevelLosed", levelNumber, levelSerialNumber, boosterUsedInfo, bonusUsedInfo,
               boostsExtraTimeUsed, progress, timeAssist, actions, difficulty, hard, baseBuildingState, adBoostUsed,
               boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5, eventKeys, goalsLeft,
               timeBoosterUsedInfo, levelTime, extraTimeTotalPrice, attempt);
    }
    void LevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                    int boostsExtraTimeUsed, int progress, int timeAssist, int actions, int hard, int baseBuildingState,
                    bool adBoostUsed, int attempt, float firstBoosterTime, int firstBoosterCloseness,
                    int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                    int goalLeft, const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice) override {
        Report("LevelLosed", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, progress, timeAssist,
               actions, hard, baseBuildingState, adBoostUsed, attempt, firstBoosterTime, firstBoosterCloseness,
               boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5, eventKeys, goalLeft, timeBoosterUsedInfo,
               extraTimeTotalPrice);
    }
    void LevelCustomLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                          int boostsExtraTimeUsed, int progress, int timeAssist, int actions, int hard,
                          int baseBuildingState, bool adBoostUsed, int attempt, float firstBoosterTime,
                          int firstBoosterCloseness, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                          bool eventStrike5, bool eventKeys, int goalLeft,
                          const TimeBoosterUsedInfo& timeBoosterUsedInfo, const ParameterMap& customEvent) override {
        // Matches LevelLosed up to the time boosters at index 19; index 20 then holds the custom
        // parameter map in place of the extra time price.
        Report("LevelCustomLosed", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, progress,
               timeAssist, actions, hard, baseBuildingState, adBoostUsed, attempt, firstBoosterTime,
               firstBoosterCloseness, boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5, eventKeys,
               goalLeft, timeBoosterUsedInfo, customEvent);
    }
    void EventLevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                         int boostsExtraTimeUsed, int progress, int timeAssist, int actions, int hard,
                         int baseBuildingState, bool adBoostUsed, int attempt, float firstBoosterTime,
                         int firstBoosterCloseness, const std::string& eventConfig, const std::string& eventId,
                         int eventAttempt, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                         bool eventStrike5, bool eventKeys, int goalLeft, bool eventHalloween, int levelTime,
                         int extraTimeTotalPrice) override {
        // Follows LevelLosed up to the first booster closeness at index 12, then puts in the event
        // config, id and attempt, which moves the boost counts to start at 16. No time booster set
        // is reported.
        Report("EventLevelLosed", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, progress,
               timeAssist, actions, hard, baseBuildingState, adBoostUsed, attempt, firstBoosterTime,
               firstBoosterCloseness, eventConfig, eventId, eventAttempt, boostPreLevelUsed, boostOnLevelUsed,
               boostUsed, eventStrike5, eventKeys, goalLeft, eventHalloween, levelTime, extraTimeTotalPrice);
    }
    void PreviousLevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                          int boostsExtraTimeUsed, int star, int timeLeft, int timeLeftWithReward, int timeToLoseStar,
                          int timeAssist, int levelTime, bool isLike) override {
        // The star count is at index 4, ahead of the times; in the other won reports it comes near
        // the end, just before foods and tools or like them.
        Report("PreviousLevelWon", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, star, timeLeft,
               timeLeftWithReward, timeToLoseStar, timeAssist, levelTime, isLike);
    }
    void LevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                  int boostsExtraTimeUsed, int timeLeft, int timeLeftWithReward, int timeAssist, int levelTime,
                  int actions, int hard, int baseBuildingState, int currencyAdded, bool adBoostUsed, int attempt,
                  int userTime, int platformTime, float firstBoosterTime, int firstBoosterCloseness,
                  int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                  const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice, int star, int foods,
                  int tools, bool isLike) override {
        // Ends with star, foods, tools and the like flag at indexes 25 to 28.
        Report("LevelWon", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, timeLeft,
               timeLeftWithReward, timeAssist, levelTime, actions, hard, baseBuildingState, currencyAdded,
               adBoostUsed, attempt, userTime, platformTime, firstBoosterTime, firstBoosterCloseness,
               boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5, eventKeys, timeBoosterUsedInfo,
               extraTimeTotalPrice, star, foods, tools, isLike);
    }
    void LevelCustomWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                        int boostsExtraTimeUsed, int timeLeft, int timeLeftWithReward, int timeAssist, int levelTime,
                        int actions, int hard, int baseBuildingState, int currencyAdded, bool adBoostUsed, int attempt,
                        int userTime, int platformTime, float firstBoosterTime, int firstBoosterCloseness,
                        int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                        const TimeBoosterUsedInfo& timeBoosterUsedInfo, const ParameterMap& customEvent, int star,
                        int foods, int tools, bool isLike) override {
        // Differs from LevelWon at index 24 alone, where the custom map replaces the extra time
        // price, so the last four values keep their positions.
        Report("LevelCustomWon", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, timeLeft,
               timeLeftWithReward, timeAssist, levelTime, actions, hard, baseBuildingState, currencyAdded,
               adBoostUsed, attempt, userTime, platformTime, firstBoosterTime, firstBoosterCloseness,
               boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5, eventKeys, timeBoosterUsedInfo,
               customEvent, star, foods, tools, isLike);
    }
    void EventLevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                       int boostsExtraTimeUsed, int timeLeft, int timeAssist, int levelTime, int actions, int hard,
                       int baseBuildingState, int currencyAdded, bool adBoostUsed, int attempt, int userTime,
                       int platformTime, float firstBoosterTime, const std::string& eventConfig,
                       const std::string& eventId, int firstBoosterCloseness, int eventAttempt, int boostPreLevelUsed,
                       int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys, bool eventHalloween,
                       int extraTimeTotalPrice, int star, int foods, int tools, bool isLike) override {
        // There is no time left with reward here, so values from index 5 on sit one place earlier
        // than in LevelWon, up to the first booster time. The config and id come before the
        // closeness, while EventLevelLosed has them after it.
        Report("EventLevelWon", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, timeLeft,
               timeAssist, levelTime, actions, hard, baseBuildingState, currencyAdded, adBoostUsed, attempt, userTime,
               platformTime, firstBoosterTime, eventConfig, eventId, firstBoosterCloseness, eventAttempt,
               boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5, eventKeys, eventHalloween,
               extraTimeTotalPrice, star, foods, tools, isLike);
    }
    void ChallengeLevelWon(int levelNumber, int levelSerialNumber, const BoosterUsedInfo& boosterUsedInfo,
                           const BonusUsedInfo& bonusUsedInfo, int boostExtraTimeUsed, int timeLeft,
                           int timeLeftWithReward, int timeAssist, int levelTime, int actions, int difficulty,
                           int hard, int baseBuildingState, bool adBoostUsed, int userTime, int platformTime,
                           int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5,
                           bool eventKeys, const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice,
                           int attempt, int star, int foods, int tools, bool isLike) override {
        // Carries no currency and no first booster values. The attempt is at index 23, between the
        // extra time price and the star.
        Report("ChallengeLevelWon", levelNumber, levelSerialNumber, boosterUsedInfo, bonusUsedInfo,
               boostExtraTimeUsed, timeLeft, timeLeftWithReward, timeAssist, levelTime, actions, difficulty, hard,
               baseBuildingState, adBoostUsed, userTime, platformTime, boostPreLevelUsed, boostOnLevelUsed, boostUsed,
               eventStrike5, eventKeys, timeBoosterUsedInfo, extraTimeTotalPrice, attempt, star, foods, tools,
               isLike);
    }
};

// Marks a profile's player as tier 1 for analytics, so the gate passes every event.
inline void MakeTier1ForAnalytics(save::ISaveStorage& profile) {
    // Starts from a default location and sets the tier alone, then stores the whole record under
    // the key, so a location the profile already had there is replaced.
    online::LocationDescription location;
    location.tier = 1;
    profile.Set("location_for_analytics", location);
}

// Holds everything a test needs to send analytics and read them back. It works on its own save, or
// on one the caller passes, which then has to outlive this object.
class AnalyticsWire {
public:
    // Passing null selects the wire's own save manager.
    AnalyticsWire() : AnalyticsWire(nullptr) {}
    // Over a test's own save: the context reads its active profile, which
    // becomes a tier-1 player's.
    explicit AnalyticsWire(save::ISaveManager* profileSource)
        : source(profileSource != nullptr ? *profileSource : saves) {
        // Runs after all the members are built, so the tier is in the profile before a test can
        // send anything through the group. When the manager has no active storage, nothing is
        // marked.
        if (save::ISaveStorage* profile = source.GetActiveStorage()) MakeTier1ForAnalytics(*profile);
    }
    // A copy would be wired to the original: source may refer to its saves, and the group holds a
    // pointer to its sink. Declaring these also leaves the class without a move.
    AnalyticsWire(const AnalyticsWire&) = delete;
    AnalyticsWire& operator=(const AnalyticsWire&) = delete;

    analytics::IGameAnalyticsGroup& Group() { return group; }
    // Refers to the live list, which grows as events arrive; EventsNamed returns a separate
    // vector.
    const std::vector<analytics::RecordedAnalyticsEvent>& events() const { return sink.Events(); }
    std::vector<analytics::RecordedAnalyticsEvent> EventsNamed(std::string_view name) const {
        return sink.EventsNamed(name);
    }
    // Open to change, so a test can drop the reports by themselves; the merged lines keep theirs
    // unless Clear() is called.
    std::vector<AnalyticsReport>& reports() { return sink.reports; }
    const std::vector<AnalyticsReport>& reports() const { return sink.reports; }
    // The calls of one operation, their arguments as text.
    std::vector<std::vector<std::string>> CallsOf(std::string_view operation) const {
        std::vector<std::vector<std::string>> calls;
        for (const auto& report : sink.reports) {
            if (report.Operation == operation) calls.push_back(report.Values);
        }
        return calls;
    }
    // Reports and events as lines, in the order they came.
    const std::vector<std::string>& Lines() const { return sink.lines; }
    // Builds the same format as the sink's LogEventInternal, so a line from here can be compared
    // with one from Lines(). Change both together.
    static std::string EventLine(const analytics::RecordedAnalyticsEvent& event) {
        std::string line = event.Name;
        if (event.Parameters) {
            for (const auto& [key, value] : *event.Parameters) line += " " + key + "=" + analytics::ToText(value);
        }
        return line;
    }
    // Lists the events without the reports, for tests that do not care how the two interleave.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        for (const auto& event : sink.Events()) lines.push_back(EventLine(event));
        return lines;
    }
    // Clears the events, reports and lines together, so none of them keeps entries the others have
    // lost. The save and its tier 1 mark stay.
    void Clear() {
        sink.Clear();
        sink.reports.clear();
        sink.lines.clear();
    }

    // Members are built in the order they are declared, whatever the constructor lists, and each
    // of the later ones takes earlier ones: source may bind to saves, the context takes source,
    // the sink takes the context, source and remote, and the group takes the sink. Reordering them
    // would pass on objects that are not built yet.
    ProfileSaveManager saves;
    // Refers to the caller's manager when one is given and to saves otherwise; code that needs the
    // profile in use should go through this.
    save::ISaveManager& source;
    FakeRemoteSettingsManager remote;
    analytics::AnalyticsGlobalContext context{{}, {}, {}, {}, {}, {}, core::GameVersion{}, source};
    ReportingAnalyticsSystem sink{context, source, remote};
    // The sink is the group's single system. It is declared earlier, so it is destroyed after the
    // group that points to it.
    analytics::GameAnalyticsGroup group{{&sink}};
};

// Binds, in a container of a test that has no analytics of its own, one
// wire (made on first use, owned by the container) as the group and the
// global context; the test reads it with Resolve<AnalyticsWire>().
inline void InstallAnalyticsWire(platform::di::DiContainer& container) {
    // The factory returns a unique_ptr, since the wire can be neither copied nor moved.
    container.Bind<AnalyticsWire>().FromMethod([] { return std::make_unique<AnalyticsWire>(); }).AsSingle();
    container.Bind<analytics::IGameAnalyticsGroup>()
        .FromMethod([](platform::di::DiContainer& c) -> analytics::IGameAnalyticsGroup& {
            // Returns a reference into the wire, so resolving the group also creates the wire if
            // nothing has asked for it yet.
            return c.Resolve<AnalyticsWire>().Group();
        })
        .AsSingle();
    container.Bind<analytics::AnalyticsGlobalContext>()
        .FromMethod([](platform::di::DiContainer& c) -> analytics::AnalyticsGlobalContext& {
            // Comes from the same wire as the group, so code that reads the context sees the one
            // the sink was built with.
            return c.Resolve<AnalyticsWire>().context;
        })
        .AsSingle();
}

}  // namespace test_support
