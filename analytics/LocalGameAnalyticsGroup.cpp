/*
 * Turns each analytics call into a text record kept in memory: an operation name plus an ordered
 * list of strings, appended to the shared `reports` container. Values become strings through the
 * `Text` overloads or `core::EnumToString`, and the variadic `Report` helper applies `Text` to a
 * whole argument list. A value is identified only by its position, so the argument order in each
 * method is the record's layout. Records pile up in call order, and nothing here removes them or
 * sends them on.
 */
#include "analytics/IGameAnalyticsGroup.h"

#include "core/text/EnumInfo.h"

#include <charconv>
#include <string>

namespace analytics {

namespace {

// These overloads are chosen by the static type of the argument, which decides the format. A
// string literal would pick the `bool` overload, because pointer-to-bool is a built-in conversion
// and beats constructing a `std::string`; the text would then be "true". Pass a real `std::string`
// instead. A `long` would not compile, since its conversions to int, bool, float and double rank
// equally.
std::string Text(int value) { return std::to_string(value); }
std::string Text(bool value) { return value ? "true" : "false"; }
// Kept apart from the double version because `to_chars` writes the shortest digits that read back
// as the same value of the given type. 0.1f gives "0.1" here, but widened to double it would give
// "0.10000000149011612". The output does not depend on the locale.
std::string Text(float value) {
    char buffer[32];
    // The shortest form of a float or a double takes at most 24 characters, so 32 bytes always
    // suffice and the error code needs no check.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // `to_chars` writes no terminating zero, so the end of the text has to come from `result.ptr`.
    return std::string(buffer, result.ptr);
}
std::string Text(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
std::string Text(const std::string& value) { return value; }
// Names are spelled out by hand here instead of coming from `core::EnumToString`. A new enumerator
// needs its own case, otherwise it is recorded as a number. There is no `default` label, so
// compilers that warn about unhandled enumerators can point out the gap.
std::string Text(ui::LevelPackType value) {
    switch (value) {
        case ui::LevelPackType::LineLevels: return "LineLevels";
        case ui::LevelPackType::EventsLevels: return "EventsLevels";
        case ui::LevelPackType::ChallengeLevels: return "ChallengeLevels";
        case ui::LevelPackType::Other: return "Other";
    }
    // Reached only for a value that matches no case, for instance one cast from an integer: 9 is
    // recorded as "9" rather than dropped.
    return std::to_string(static_cast<int>(value));
}

// Works like the level pack version: a listed placement gives its name and anything else falls
// through to its integer value. `None` is a listed name, so it is recorded as "None" and not as an
// empty string.
std::string Text(meta::EAdPlacement value) {
    switch (value) {
        case meta::EAdPlacement::AdChest: return "AdChest";
        case meta::EAdPlacement::DoubleCoins: return "DoubleCoins";
        case meta::EAdPlacement::DoubleChest: return "DoubleChest";
        case meta::EAdPlacement::RandomBooster: return "RandomBooster";
        case meta::EAdPlacement::LifesForAd: return "LifesForAd";
        case meta::EAdPlacement::None: return "None";
        case meta::EAdPlacement::AdExtraTime: return "AdExtraTime";
        case meta::EAdPlacement::Interstitial: return "Interstitial";
    }
    return std::to_string(static_cast<int>(value));
}

// Appends the price after a space and a dollar sign, and leaves the text alone when the price is
// 0. "{A,B}" with 30 becomes "{A,B} $30", with 0 it stays "{A,B}". A missing suffix therefore
// means a price of zero.
std::string WithPrice(std::string text, int price) {
    if (price != 0) text += " $" + std::to_string(price);
    return text;
}

// Joins the enum names in the container's own iteration order. With items A and B the text grows
// as "{", "{A", "{A,B", "{A,B}"; an empty container gives "{}".
template <class Set>
std::string SetText(const Set& set) {
    std::string text = "{";
    for (const auto& item : set) {
        // The opening brace alone makes the size 1, so a larger size means an item is already
        // written and a comma is due.
        if (text.size() > 1) text += ",";
        text += core::EnumToString(item);
    }
    return text + "}";
}

// Set and price are folded into one string, so a booster argument takes exactly one position in a
// record however many boosters it holds.
std::string Text(const BoosterUsedInfo& value) { return WithPrice(SetText(value.Info), value.Price); }
std::string Text(const TimeBoosterUsedInfo& value) { return SetText(value.Info); }
// Each entry is written as name:uses and the price follows the closing brace. Two uses of X and
// one of Y at a price of 50 give "{X:2,Y:1} $50"; no entries and no price give "{}".
std::string Text(const BonusUsedInfo& value) {
    std::string text = "{";
    for (const auto& [bonus, uses] : value.Info) {
        if (text.size() > 1) text += ",";
        text += core::EnumToString(bonus) + ":" + std::to_string(uses);
    }
    return WithPrice(text + "}", value.Price);
}
// Writes key=entry pairs, such as "{a=1,b=2}". Keys and entries are copied as they are, so a comma
// or equals sign inside one looks the same as a separator.
std::string Text(const CustomEventData& value) {
    std::string text = "{";
    for (const auto& [key, entry] : value) {
        if (text.size() > 1) text += ",";
        text += key + "=" + entry;
    }
    return text + "}";
}

// Builds a record with one value per argument, in argument order. Every `Text` overload has to be
// declared above this template: for ints, standard library types and types from other namespaces,
// an overload added below would not be found when the template is instantiated.
template <class... Args>
AnalyticsReport Report(std::string operation, const Args&... args) {
    // The pack expands inside braces, which guarantees left-to-right evaluation and keeps the
    // values in step with the arguments. Each result is an owned string, so the record holds no
    // reference to the caller's data.
    return AnalyticsReport{std::move(operation), {Text(args)...}};
}

}  // namespace

// Id and sale name are already strings and go in unchanged. The price uses the float format, so
// 0.99f is recorded as "0.99".
void LocalGameAnalyticsGroup::InAppPurchaseReceived(const meta::PremiumProduct& product, const std::string& saleName,
                                                    float price) {
    reports.push_back({"InAppPurchaseReceived", {product.Id, saleName, Text(price)}});
}

// Mixes three sources of text: plain strings, `Text` for the quantity, flags and coefficient, and
// the price object's own `ToString`. The position of each value is fixed by this list, with the
// price at index 7 and the currency type last at index 8.
void LocalGameAnalyticsGroup::LogRevenue(const RevenueEventData& data) {
    reports.push_back({"LogRevenue",
                       {data.BuyResultArgs.Id, data.Product, Text(data.Quantity), Text(data.FromMarket), data.SaleName,
                        Text(data.Coefficient), Text(data.Verified), data.BuyResultArgs.Price.ToString(),
                        core::EnumToString(data.BuyResultArgs.CurrencyType)}});
}

void LocalGameAnalyticsGroup::InAppError(meta::BuyRequestFailureReason reason) {
    reports.push_back({"InAppError", {core::EnumToString(reason)}});
}

void LocalGameAnalyticsGroup::RestorePurchases(bool result) { reports.push_back({"RestorePurchases", {Text(result)}}); }

// The price is always written here, so a free item gives "0", unlike the booster texts, which
// leave out a zero price.
void LocalGameAnalyticsGroup::ItemPurchase(EAnalyticsItemType itemType, int count, int price) {
    reports.push_back({"ItemPurchase", {core::EnumToString(itemType), Text(count), Text(price)}});
}

void LocalGameAnalyticsGroup::ItemSpent(EAnalyticsItemType itemType) {
    reports.push_back({"ItemSpent", {core::EnumToString(itemType)}});
}

void LocalGameAnalyticsGroup::ScreenVisit(EScreenType screenType) {
    reports.push_back({"ScreenVisit", {core::EnumToString(screenType)}});
}

void LocalGameAnalyticsGroup::ScreenSpentTime(EScreenType screenType, int seconds) {
    reports.push_back({"ScreenSpentTime", {core::EnumToString(screenType), Text(seconds)}});
}

// Adds one value per map entry, such as "Name=3", so the number of values varies with the reward.
// The map keeps its keys sorted, which makes the order follow the enum values and not the order of
// insertion. An empty map still produces a record, with no values.
void LocalGameAnalyticsGroup::ResourceChestRewardReceived(const std::map<EAnalyticsItemType, int>& items) {
    AnalyticsReport report{"ResourceChestRewardReceived", {}};
    for (const auto& [kind, count] : items) report.Values.push_back(core::EnumToString(kind) + "=" + Text(count));
    reports.push_back(std::move(report));
}

// Uses the same entry format as the resource chest record, so only the operation name tells the
// two apart.
void LocalGameAnalyticsGroup::WinStarChestRewardReceived(const std::map<EAnalyticsItemType, int>& items) {
    AnalyticsReport report{"WinStarChestRewardReceived", {}};
    for (const auto& [kind, count] : items) report.Values.push_back(core::EnumToString(kind) + "=" + Text(count));
    reports.push_back(std::move(report));
}

// The placement goes through its `Text` overload and the reason is copied verbatim, giving three
// values even when the reason is empty.
void LocalGameAnalyticsGroup::AdException(meta::EAdPlacement placement, std::int32_t exceptionId,
                                          const std::string& reason) {
    reports.push_back(Report("AdException", placement, exceptionId, reason));
}

// The second value is the review here but the trigger in "RateV4", which also adds the star count.
// Check the operation name before interpreting that position.
void LocalGameAnalyticsGroup::RateV3(ui::ERating rating, ui::EReview review) {
    reports.push_back({"RateV3", {core::EnumToString(rating), core::EnumToString(review)}});
}

void LocalGameAnalyticsGroup::RateV4(ui::ERating rating, ui::ERateTrigger trigger, std::int32_t stars) {
    reports.push_back({"RateV4", {core::EnumToString(rating), core::EnumToString(trigger), Text(stars)}});
}

void LocalGameAnalyticsGroup::SupportButtonClick(int level) {
    reports.push_back({"SupportButtonClick", {Text(level)}});
}

// The level pack comes first here, whereas the matching close record starts with the loaded text
// and has the pack at index 1.
void LocalGameAnalyticsGroup::DownloadWindowOpened(ui::LevelPackType levelPackType, const std::string& path) {
    reports.push_back(Report("DownloadWindowOpened", levelPackType, path));
}

void LocalGameAnalyticsGroup::DownloadWindowClosed(const std::string& loaded, ui::LevelPackType levelPackType,
                                                   const std::string& path, const std::string& error) {
    reports.push_back(Report("DownloadWindowClosed", loaded, levelPackType, path, error));
}

// The time leads and the level pack follows; "DownloadQuit" has these two the other way round.
// Empty source, path or error strings still take up their positions.
void LocalGameAnalyticsGroup::DownloadFinished(double time, ui::LevelPackType levelPackType,
                                               const std::string& source, const std::string& path,
                                               const std::string& error) {
    reports.push_back(Report("DownloadFinished", time, levelPackType, source, path, error));
}

// Takes the pack before the time and inserts the loaded text at index 2, which moves source, path
// and error one place further than in "DownloadFinished".
void LocalGameAnalyticsGroup::DownloadQuit(ui::LevelPackType levelPackType, double time, const std::string& loaded,
                                           const std::string& source, const std::string& path,
                                           const std::string& error) {
    reports.push_back(Report("DownloadQuit", levelPackType, time, loaded, source, path, error));
}

void LocalGameAnalyticsGroup::PurchaseEnergy(float timeToRestore, int price) {
    reports.push_back({"PurchaseEnergy", {Text(timeToRestore), Text(price)}});
}

// Always yields six values, since boosters and bonuses each collapse into a single string. Their
// prices sit inside those strings and not in positions of their own.
void LocalGameAnalyticsGroup::PreviousLevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                                 const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed,
                                                 int progress, int timeAssist) {
    reports.push_back(Report("PreviousLevelLosed", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed,
                             progress, timeAssist));
}

// Yields 22 values, with the serial number at index 1 and the attempt last. Many neighbours are
// plain ints, so swapping two of them in the `Report` call would still compile and would silently
// put values in the wrong positions.
void LocalGameAnalyticsGroup::ChallengeLevelLosed(
    int levelNumber, int levelSerialNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
    int boostsExtraTimeUsed, int progress, int timeAssist, int actions, int difficulty, int hard, int baseBuildingState,
    bool adBoostUsed, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
    int goalsLeft, const TimeBoosterUsedInfo& timeBoosterUsedInfo, int levelTime, int extraTimeTotalPrice,
    int attempt) {
    reports.push_back(Report("ChallengeLevelLosed", levelNumber, levelSerialNumber, boosterUsedInfo, bonusUsedInfo,
                             boostsExtraTimeUsed, progress, timeAssist, actions, difficulty, hard, baseBuildingState,
                             adBoostUsed, boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5, eventKeys,
                             goalsLeft, timeBoosterUsedInfo, levelTime, extraTimeTotalPrice, attempt));
}

// Yields 21 values, with the attempt at index 10 and not at the end as in the challenge record.
// Flags keep their bool type through the template, so they appear as "true" or "false" and not as
// 1 or 0.
void LocalGameAnalyticsGroup::LevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                         const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress,
                                         int timeAssist, int actions, int hard, int baseBuildingState,
                                         bool adBoostUsed, int attempt, float firstBoosterTime,
                                         int firstBoosterCloseness, int boostPreLevelUsed, int boostOnLevelUsed,
                                         int boostUsed, bool eventStrike5, bool eventKeys, int goalLeft,
                                         const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice) {
    reports.push_back(Report("LevelLosed", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, progress,
                             timeAssist, actions, hard, baseBuildingState, adBoostUsed, attempt, firstBoosterTime,
                             firstBoosterCloseness, boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5,
                             eventKeys, goalLeft, timeBoosterUsedInfo, extraTimeTotalPrice));
}

// Matches "LevelLosed" from index 0 to 19. Index 20 then holds the custom event text, such as
// "{a=1}", where "LevelLosed" has the extra time price, so the two must be read by operation name.
void LocalGameAnalyticsGroup::LevelCustomLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                               const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed,
                                               int progress, int timeAssist, int actions, int hard,
                                               int baseBuildingState, bool adBoostUsed, int attempt,
                                               float firstBoosterTime, int firstBoosterCloseness,
                                               int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                                               bool eventStrike5, bool eventKeys, int goalLeft,
                                               const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                               const CustomEventData& customEvent) {
    reports.push_back(Report("LevelCustomLosed", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed,
                             progress, timeAssist, actions, hard, baseBuildingState, adBoostUsed, attempt,
                             firstBoosterTime, firstBoosterCloseness, boostPreLevelUsed, boostOnLevelUsed, boostUsed,
                             eventStrike5, eventKeys, goalLeft, timeBoosterUsedInfo, customEvent));
}

// Agrees with "LevelLosed" only up to index 12. The event config, id and attempt take indexes 13
// to 15 and push the boost counters to 16 and beyond. It has no time booster value, and ends with
// the Halloween flag, level time and extra time price.
void LocalGameAnalyticsGroup::EventLevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                              const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed,
                                              int progress, int timeAssist, int actions, int hard,
                                              int baseBuildingState, bool adBoostUsed, int attempt,
                                              float firstBoosterTime, int firstBoosterCloseness,
                                              const std::string& eventConfig, const std::string& eventId,
                                              int eventAttempt, int boostPreLevelUsed, int boostOnLevelUsed,
                                              int boostUsed, bool eventStrike5, bool eventKeys, int goalLeft,
                                              bool eventHalloween, int levelTime, int extraTimeTotalPrice) {
    reports.push_back(Report("EventLevelLosed", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed,
                             progress, timeAssist, actions, hard, baseBuildingState, adBoostUsed, attempt,
                             firstBoosterTime, firstBoosterCloseness, eventConfig, eventId, eventAttempt,
                             boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5, eventKeys, goalLeft,
                             eventHalloween, levelTime, extraTimeTotalPrice));
}

// The star count sits early, at index 4, while the other won records place it fourth from the end,
// followed by foods, tools and the like flag.
void LocalGameAnalyticsGroup::PreviousLevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                               const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int star,
                                               int timeLeft, int timeLeftWithReward, int timeToLoseStar,
                                               int timeAssist, int levelTime, bool isLike) {
    reports.push_back(Report("PreviousLevelWon", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed,
                             star, timeLeft, timeLeftWithReward, timeToLoseStar, timeAssist, levelTime, isLike));
}

// Yields 29 values. The last four are star, foods, tools and the like flag, an ending shared by
// the custom, event and challenge won records, so a new value added after them would break that
// common tail.
void LocalGameAnalyticsGroup::LevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                       const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int timeLeft,
                                       int timeLeftWithReward, int timeAssist, int levelTime, int actions, int hard,
                                       int baseBuildingState, int currencyAdded, bool adBoostUsed, int attempt,
                                       int userTime, int platformTime, float firstBoosterTime,
                                       int firstBoosterCloseness, int boostPreLevelUsed, int boostOnLevelUsed,
                                       int boostUsed, bool eventStrike5, bool eventKeys,
                                       const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice,
                                       int star, int foods, int tools, bool isLike) {
    reports.push_back(Report("LevelWon", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, timeLeft,
                             timeLeftWithReward, timeAssist, levelTime, actions, hard, baseBuildingState,
                             currencyAdded, adBoostUsed, attempt, userTime, platformTime, firstBoosterTime,
                             firstBoosterCloseness, boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5,
                             eventKeys, timeBoosterUsedInfo, extraTimeTotalPrice, star, foods, tools, isLike));
}

// Has the same 29 positions as "LevelWon", except that index 24 holds the custom event text in
// place of the extra time price.
void LocalGameAnalyticsGroup::LevelCustomWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                             const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed,
                                             int timeLeft, int timeLeftWithReward, int timeAssist, int levelTime,
                                             int actions, int hard, int baseBuildingState, int currencyAdded,
                                             bool adBoostUsed, int attempt, int userTime, int platformTime,
                                             float firstBoosterTime, int firstBoosterCloseness,
                                             int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                                             bool eventStrike5, bool eventKeys,
                                             const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                             const CustomEventData& customEvent, int star, int foods, int tools,
                                             bool isLike) {
    reports.push_back(Report("LevelCustomWon", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed,
                             timeLeft, timeLeftWithReward, timeAssist, levelTime, actions, hard, baseBuildingState,
                             currencyAdded, adBoostUsed, attempt, userTime, platformTime, firstBoosterTime,
                             firstBoosterCloseness, boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5,
                             eventKeys, timeBoosterUsedInfo, customEvent, star, foods, tools, isLike));
}

// Omits the time left with reward, so everything from the time assist at index 5 onwards sits one
// place earlier than in "LevelWon". The event config and id come between the first booster time
// and closeness, while "EventLevelLosed" puts them after both.
void LocalGameAnalyticsGroup::EventLevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                            const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int timeLeft,
                                            int timeAssist, int levelTime, int actions, int hard,
                                            int baseBuildingState, int currencyAdded, bool adBoostUsed, int attempt,
                                            int userTime, int platformTime, float firstBoosterTime,
                                            const std::string& eventConfig, const std::string& eventId,
                                            int firstBoosterCloseness, int eventAttempt, int boostPreLevelUsed,
                                            int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                                            bool eventHalloween, int extraTimeTotalPrice, int star, int foods,
                                            int tools, bool isLike) {
    reports.push_back(Report("EventLevelWon", levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed,
                             timeLeft, timeAssist, levelTime, actions, hard, baseBuildingState, currencyAdded,
                             adBoostUsed, attempt, userTime, platformTime, firstBoosterTime, eventConfig, eventId,
                             firstBoosterCloseness, eventAttempt, boostPreLevelUsed, boostOnLevelUsed, boostUsed,
                             eventStrike5, eventKeys, eventHalloween, extraTimeTotalPrice, star, foods, tools,
                             isLike));
}

// Starts with level number and serial number, like the lost challenge record, and likewise places
// the attempt right after the extra time price. It carries no added currency and no first booster
// time or closeness, so indexes from "LevelWon" do not apply; the attempt is at 23 here and at 13
// there.
void LocalGameAnalyticsGroup::ChallengeLevelWon(int levelNumber, int levelSerialNumber,
                                                const BoosterUsedInfo& boosterUsedInfo,
                                                const BonusUsedInfo& bonusUsedInfo, int boostExtraTimeUsed,
                                                int timeLeft, int timeLeftWithReward, int timeAssist, int levelTime,
                                                int actions, int difficulty, int hard, int baseBuildingState,
                                                bool adBoostUsed, int userTime, int platformTime,
                                                int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                                                bool eventStrike5, bool eventKeys,
                                                const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                                int extraTimeTotalPrice, int attempt, int star, int foods, int tools,
                                                bool isLike) {
    reports.push_back(Report("ChallengeLevelWon", levelNumber, levelSerialNumber, boosterUsedInfo, bonusUsedInfo,
                             boostExtraTimeUsed, timeLeft, timeLeftWithReward, timeAssist, levelTime, actions,
                             difficulty, hard, baseBuildingState, adBoostUsed, userTime, platformTime,
                             boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5, eventKeys,
                             timeBoosterUsedInfo, extraTimeTotalPrice, attempt, star, foods, tools, isLike));
}

}  // namespace analytics
