// The sink base's level events: pack downloads, the buy click, the start,
// win, loss and quit of each kind of level, deadlocks and the first
// interactions. Each event is its fixed keys in order, then the booster,
// time-booster and bonus entries, then the designer metrics.

#include "analytics/core/AnalyticsText.h"
#include "analytics/core/GenericAnalyticsSystem.h"
#include "analytics/core/LevelEventEntries.h"

#include <string>

namespace analytics {

namespace {

// One level event's map, built in key order.
class LevelEventMap {
public:
    // The argument is the number of fixed keys the event can write, optional ones included, and
    // the 12 on top is room for the entries that follow them: LevelEventMap(10) reserves 22
    // places. When an event gains a fixed key, its number should be raised with it.
    explicit LevelEventMap(std::size_t keys) { _map.Reserve(keys + 12); }
    // Appends in call order without looking for the key first, so an event must name a fixed key
    // just once. Returning the object lets the calls chain, and the order of the chain is the
    // order of the keys in the event.
    LevelEventMap& operator()(std::string_view key, AnalyticsValue value) {
        _map.Append(key, std::move(value));
        return *this;
    }
    // Forwards to the call operator, so a text key takes its place in the same order as the
    // numeric ones.
    LevelEventMap& Text(std::string_view key, const std::string& value) { return (*this)(key, value); }
    // A null pointer leaves that kind out altogether, which is not the same as passing an empty
    // record: an empty booster or bonus record still appends its always-reported entries with 0.
    // Level starts pass null for bonuses, and event levels pass null for time boosters. The order
    // of these steps fixes the order of the entries.
    LevelEventMap& Records(const BoosterUsedInfo* boosters, const TimeBoosterUsedInfo* timeBoosters,
                           const BonusUsedInfo* bonuses) {
        if (boosters != nullptr) boosters->AppendTo(_map);
        if (timeBoosters != nullptr) timeBoosters->AppendTo(_map);
        if (bonuses != nullptr) bonuses->AppendTo(_map);
        return *this;
    }
    // Designer metrics come last; a key the event already carries keeps the
    // event's value (content is checked for such keys when it loads).
    LevelEventMap& Custom(const ParameterMap& customEvent) {
        // Must run after the fixed keys and Records, because Contains sees just what is already in
        // the map. A metric named star is dropped from a won event, which has that key, and kept
        // in a lost event, which has not. The check also covers a key repeated inside customEvent:
        // the first one stays.
        for (const auto& [key, value] : customEvent) {
            if (!_map.Contains(key)) _map.Append(key, value);
        }
        return *this;
    }
    // Moves the map out, so Take ends the chain and the builder should not be used afterwards.
    // Returning by value matters: in the chained form the LevelEventMap is a temporary that is
    // gone once the return statement ends.
    ParameterMap Take() { return std::move(_map); }

private:
    ParameterMap _map;
};

std::string PackTypeName(ui::LevelPackType type) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // at this switch when a pack type is added. Until it has a case, the new type is handled by
    // the return below the switch.
    switch (type) {
        case ui::LevelPackType::LineLevels: return "LineLevels";
        case ui::LevelPackType::EventsLevels: return "EventsLevels";
        case ui::LevelPackType::ChallengeLevels: return "ChallengeLevels";
        case ui::LevelPackType::Other: return "Other";
    }
    // Reached for a value outside the four cases. The pack type is then reported as its decimal
    // number, so levelPackType still tells such types apart.
    return std::to_string(static_cast<int>(type));
}

std::string NumberedLevelEvent(int levelNumber, std::string_view outcome) {
    // Level 12 with the outcome won gives level_12_won. The result is an owned string because the
    // name depends on the level and cannot be a literal like the other event names.
    std::string name = "level_" + std::to_string(levelNumber);
    name += '_';
    name += outcome;
    return name;
}

bool IsWonMilestone(int levelNumber) {
    // Level 1 and then the multiples of five up to 30. Level 35 gives false, as do 0 and negative
    // numbers.
    switch (levelNumber) {
        case 1: case 5: case 10: case 15: case 20: case 25: case 30: return true;
        default: return false;
    }
}

}  // namespace

// ---- pack downloads and the buy click ----

void GenericAnalyticsSystem::DownloadWindowOpened(ui::LevelPackType levelPackType, const std::string& path) {
    // The lambda captures the method's parameters by reference, as the other builders of these
    // events do, so it is valid only while the method runs and must not be kept for later.
    LogBuilt("download_window_opened", [&] {
        return LevelEventMap(2).Text("levelPackType", PackTypeName(levelPackType)).Text("file", path).Take();
    });
}

void GenericAnalyticsSystem::DownloadWindowClosed(const std::string& loaded, ui::LevelPackType levelPackType,
                                                  const std::string& path, const std::string& error) {
    // loaded arrives as text and is sent unchanged. The error goes out under the key response, and
    // an empty error still produces the key, unlike the empty sale name in ClickBuyButton.
    LogBuilt("download_window_closed", [&] {
        return LevelEventMap(4)
            .Text("loaded", loaded)
            .Text("levelPackType", PackTypeName(levelPackType))
            .Text("file", path)
            .Text("response", error)
            .Take();
    });
}

void GenericAnalyticsSystem::DownloadFinished(double time, ui::LevelPackType levelPackType, online::EPackSource,
                                              const std::string& path, const std::string& error) {
    // The pack source is unnamed in the signature and not reported. GameAnalyticsGroup has used it
    // by then: of the downloads that pass through it, those with the source Network reach the
    // sinks.
    LogBuilt("download_finished", [&] {
        return LevelEventMap(4)("time", time)
            .Text("levelPackType", PackTypeName(levelPackType))
            .Text("file", path)
            .Text("response", error)
            .Take();
    });
}

void GenericAnalyticsSystem::DownloadQuit(ui::LevelPackType levelPackType, double time, const std::string& loaded,
                                          online::EPackSource, const std::string& path, const std::string& error) {
    // Has the fields of the finished download plus loaded, which comes first. The signature has
    // pack type and time the other way round from DownloadFinished, so an argument list cannot be
    // copied from one call to the other.
    LogBuilt("download_quit", [&] {
        return LevelEventMap(5)
            .Text("loaded", loaded)("time", time)
            .Text("levelPackType", PackTypeName(levelPackType))
            .Text("file", path)
            .Text("response", error)
            .Take();
    });
}

void GenericAnalyticsSystem::ClickBuyButton(const std::string& productId, const std::string& saleName,
                                            const std::string& placement) {
    LogBuilt("click_buy_button", [&] {
        // A named builder replaces the single chain because the last key is conditional. Without a
        // sale the event has two keys and no name entry; with one, name follows placement.
        LevelEventMap map(3);
        map.Text("productId", productId).Text("placement", placement);
        if (!saleName.empty()) map.Text("name", saleName);
        return map.Take();
    });
}

// ---- starts ----

void GenericAnalyticsSystem::LevelStart(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, int hard,
                                        EUsedRecommendedBoosterStatus recommendedBoosterStatus, bool adBoostUsed,
                                        int attempt, int, int levelTime, int boostPreLevelUsed, bool eventStrike5,
                                        bool eventKeys, const TimeBoosterUsedInfo& timeBoosterUsedInfo) {
    // A start has no bonuses to report, so price is the boosters' worth alone and the bonus record
    // is null. hard is reported as mark, the last of the fixed keys. The unnamed int after attempt
    // is not reported.
    LogBuilt("level_start", [&] {
        return LevelEventMap(10)("level_number", levelNumber)("price", boosterUsedInfo.Price)
            .Text("recommended_boost_used", text::Lower(recommendedBoosterStatus))("ad_boost_used", adBoostUsed)(
                "attempt", attempt)("level_time", levelTime)("boost_pre_level_used", boostPreLevelUsed)(
                "event_strike_5", eventStrike5)("event_keys", eventKeys)("mark", hard)
            .Records(&boosterUsedInfo, &timeBoosterUsedInfo, nullptr)
            .Take();
    });
}

void GenericAnalyticsSystem::EventLevelStart(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, int,
                                             EUsedRecommendedBoosterStatus recommendedBoosterStatus, bool adBoostUsed,
                                             int attempt, int, const std::string& eventConfig,
                                             const std::string& eventId, int eventAttempt, int boostPreLevelUsed,
                                             int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                                             bool eventHalloween, int levelTime) {
    // Carries the event's config, id and attempt, which level_start has not. It has no mark, since
    // the int in the place of hard is unnamed, and no time-booster record, so Records gets null
    // for it. The three boost counts are passed on as they come; nothing here checks that they
    // agree with each other.
    LogBuilt("event_level_start", [&] {
        return LevelEventMap(15)("level_number", levelNumber)("price", boosterUsedInfo.Price)
            .Text("recommended_boost_used", text::Lower(recommendedBoosterStatus))("ad_boost_used", adBoostUsed)(
                "attempt", attempt)
            .Text("event_config", eventConfig)
            .Text("event_id", eventId)("event_attempt", eventAttempt)("boost_pre_level_used", boostPreLevelUsed)(
                "boost_on_level_used", boostOnLevelUsed)("boost_used", boostUsed)("event_strike_5", eventStrike5)(
                "event_keys", eventKeys)("event_halloween", eventHalloween)("level_time", levelTime)
            .Records(&boosterUsedInfo, nullptr, nullptr)
            .Take();
    });
}

void GenericAnalyticsSystem::ChallengeLevelStart(int levelNumber, int levelSerialNumber,
                                                 const BoosterUsedInfo& boosterUsedInfo, int, int,
                                                 EUsedRecommendedBoosterStatus recommendedUsedBoosterStatus,
                                                 bool adBoostUsed, int boostPreLevelUsed, bool eventStrike5,
                                                 bool eventKeys, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                                 int levelTime, int attempt) {
    // levelNumber and levelSerialNumber are neighbouring ints in the signature, so swapped
    // arguments would compile and mix up the two keys. The two ints after the booster record are
    // unnamed and not reported. attempt is last in the signature but fourth in the event.
    LogBuilt("challenge_level_start", [&] {
        return LevelEventMap(10)("level_number", levelNumber)("level_time", levelTime)(
                   "level_serial_number", levelSerialNumber)("attempt", attempt)("price", boosterUsedInfo.Price)
            .Text("recommended_boost_used", text::Lower(recommendedUsedBoosterStatus))("ad_boost_used", adBoostUsed)(
                "boost_pre_level_used", boostPreLevelUsed)("event_strike_5", eventStrike5)("event_keys", eventKeys)
            .Records(&boosterUsedInfo, &timeBoosterUsedInfo, nullptr)
            .Take();
    });
}

void GenericAnalyticsSystem::PreviousLevelStart(int levelNumber) {
    // The one start event without Records, so it has a single entry and none of the
    // always-reported boosters.
    LogBuilt("previous_level_start", [&] { return LevelEventMap(1)("level_number", levelNumber).Take(); });
}

// ---- wins ----

namespace {

// The keys of "level_won" and of its numbered form (without "mark").
ParameterMap MainLineWonMap(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                            const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int timeLeft, int levelTime,
                            int actions, const int* hard, int baseBuildingState, int currencyAdded, bool adBoostUsed,
                            int attempt, int userTime, int platformTime, float firstBoosterTime,
                            int firstBoosterCloseness, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                            bool eventStrike5, bool eventKeys, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                            int price, int star, int foods, int tools, bool isLike, const ParameterMap* customEvent) {
    // 24 counts the 19 keys of the first chain, mark, and the four keys after it. mark is counted
    // even though one caller leaves it out.
    LevelEventMap map(24);
    // Each key is paired with its parameter by hand, and many of the parameters are ints, so a
    // swapped pair still compiles. Some keys differ from the parameter names: baseBuildingState
    // goes out as state, and firstBoosterTime as booster_time.
    map("level_number", levelNumber)("boosts_extra_time_used", boostsExtraTimeUsed)("time_left", timeLeft)(
        "level_time", levelTime)("actions", actions)("currency_added", currencyAdded)("state", baseBuildingState)(
        "price", price)("ad_boost_used", adBoostUsed)("attempt", attempt)("user_time", userTime)(
        "platform_time", platformTime)("booster_time", firstBoosterTime)("booster_closeness", firstBoosterCloseness)(
        "boost_pre_level_used", boostPreLevelUsed)("boost_on_level_used", boostOnLevelUsed)("boost_used", boostUsed)(
        "event_strike_5", eventStrike5)("event_keys", eventKeys);
    // The pointer separates a mark that is not reported from a mark of 0. LevelWonParameters
    // passes an address, so 0 is still sent, while LevelCustomWon passes null and the key is
    // absent.
    if (hard != nullptr) map("mark", *hard);
    map("star", star)("tools", tools)("foods", foods)("like", isLike);
    // Has to come before Custom, whose check for taken keys must also see the booster and bonus
    // entries. With the two steps swapped, a metric named like such an entry would be added before
    // the entry could claim the key.
    map.Records(&boosterUsedInfo, &timeBoosterUsedInfo, &bonusUsedInfo);
    // LevelWonParameters passes null, so level_won has no designer metrics. The numbered event
    // passes the caller's map, which may be empty and then adds nothing.
    if (customEvent != nullptr) map.Custom(*customEvent);
    return map.Take();
}

}  // namespace

// Sums the price and leaves the keys to MainLineWonMap. It sends nothing itself, so the map of a
// won level can be had without logging an event; LevelWon calls it inside its builder.
ParameterMap GenericAnalyticsSystem::LevelWonParameters(
    int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
    int boostsExtraTimeUsed, int timeLeft, int levelTime, int actions, int hard, int baseBuildingState,
    int currencyAdded, bool adBoostUsed, int attempt, int userTime, int platformTime, float firstBoosterTime,
    int firstBoosterCloseness, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5,
    bool eventKeys, const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice, int star, int foods,
    int tools, bool isLike) {
    // The worth of extra time, bonuses and boosters in one number: 300, 120 and 80 give 500. None
    // of the three amounts is sent on its own.
    const int price = extraTimeTotalPrice + bonusUsedInfo.Price + boosterUsedInfo.Price;
    // &hard points at this method's own parameter, which lives until the call returns, so
    // MainLineWonMap can read it but must not keep it.
    return MainLineWonMap(levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, timeLeft, levelTime,
                          actions, &hard, baseBuildingState, currencyAdded, adBoostUsed, attempt, userTime,
                          platformTime, firstBoosterTime, firstBoosterCloseness, boostPreLevelUsed, boostOnLevelUsed,
                          boostUsed, eventStrike5, eventKeys, timeBoosterUsedInfo, price, star, foods, tools, isLike,
                          nullptr);
}

void GenericAnalyticsSystem::LevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                      const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int timeLeft, int,
                                      int, int levelTime, int actions, int hard, int baseBuildingState,
                                      int currencyAdded, bool adBoostUsed, int attempt, int userTime,
                                      int platformTime, float firstBoosterTime, int firstBoosterCloseness,
                                      int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5,
                                      bool eventKeys, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                      int extraTimeTotalPrice, int star, int foods, int tools, bool isLike) {
    // Winning level 5 sends level_5_won without parameters and then goes on to level_won with the
    // full map; level 6 goes straight to level_won. LevelCustomWon makes the same numbered name
    // with parameters, so on a milestone level the two methods share one event name.
    if (IsWonMilestone(levelNumber)) {
        const std::string milestone = NumberedLevelEvent(levelNumber, "won");
        LogEvent(milestone, nullptr);
    }
    // The two unnamed ints after timeLeft stop here. The other arguments are passed on in the
    // order of this signature, which LevelWonParameters repeats without those two.
    LogBuilt("level_won", [&] {
        return LevelWonParameters(levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, timeLeft,
                                  levelTime, actions, hard, baseBuildingState, currencyAdded, adBoostUsed, attempt,
                                  userTime, platformTime, firstBoosterTime, firstBoosterCloseness, boostPreLevelUsed,
                                  boostOnLevelUsed, boostUsed, eventStrike5, eventKeys, timeBoosterUsedInfo,
                                  extraTimeTotalPrice, star, foods, tools, isLike);
    });
}

void GenericAnalyticsSystem::LevelCustomWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                            const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int timeLeft,
                                            int, int, int levelTime, int actions, int, int baseBuildingState,
                                            int currencyAdded, bool adBoostUsed, int attempt, int userTime,
                                            int platformTime, float firstBoosterTime, int firstBoosterCloseness,
                                            int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                                            bool eventStrike5, bool eventKeys,
                                            const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                            const ParameterMap& customEvent, int star, int foods, int tools,
                                            bool isLike) {
    // Uses the numbered name for whatever level is passed, not just for the milestones, and puts
    // the designer metrics at the end. price is bonuses plus boosters: 120 and 80 give 200. The
    // signature has no extra-time price, so level_won for the same win can show a higher price.
    LogBuilt(NumberedLevelEvent(levelNumber, "won"), [&] {
        return MainLineWonMap(levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, timeLeft, levelTime,
                              actions, nullptr, baseBuildingState, currencyAdded, adBoostUsed, attempt, userTime,
                              platformTime, firstBoosterTime, firstBoosterCloseness, boostPreLevelUsed,
                              boostOnLevelUsed, boostUsed, eventStrike5, eventKeys, timeBoosterUsedInfo,
                              bonusUsedInfo.Price + boosterUsedInfo.Price, star, foods, tools, isLike, &customEvent);
    });
}

void GenericAnalyticsSystem::EventLevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                           const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int timeLeft,
                                           int, int levelTime, int actions, int, int baseBuildingState,
                                           int currencyAdded, bool adBoostUsed, int attempt, int userTime,
                                           int platformTime, float firstBoosterTime, const std::string& eventConfig,
                                           const std::string& eventId, int firstBoosterCloseness, int eventAttempt,
                                           int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                                           bool eventStrike5, bool eventKeys, bool eventHalloween,
                                           int extraTimeTotalPrice, int star, int foods, int tools, bool isLike) {
    // price follows the rule of level_won, with extra time included. Time boosters are null
    // because the signature has none. firstBoosterCloseness stands after eventId here, not next to
    // firstBoosterTime as in LevelWon, so an argument list cannot be carried over from there.
    LogBuilt("event_level_won", [&] {
        return LevelEventMap(27)("level_number", levelNumber)("boosts_extra_time_used", boostsExtraTimeUsed)(
                   "time_left", timeLeft)("level_time", levelTime)("actions", actions)("currency_added", currencyAdded)(
                   "state", baseBuildingState)("price",
                                               extraTimeTotalPrice + bonusUsedInfo.Price + boosterUsedInfo.Price)(
                   "ad_boost_used", adBoostUsed)("attempt", attempt)("user_time", userTime)(
                   "platform_time", platformTime)("booster_time", firstBoosterTime)(
                   "booster_closeness", firstBoosterCloseness)
            .Text("event_config", eventConfig)
            .Text("event_id", eventId)("event_attempt", eventAttempt)("boost_pre_level_used", boostPreLevelUsed)(
                "boost_on_level_used", boostOnLevelUsed)("boost_used", boostUsed)("event_strike_5", eventStrike5)(
                "event_keys", eventKeys)("event_halloween", eventHalloween)("star", star)("tools", tools)(
                "foods", foods)("like", isLike)
            .Records(&boosterUsedInfo, nullptr, &bonusUsedInfo)
            .Take();
    });
}

void GenericAnalyticsSystem::ChallengeLevelWon(int levelNumber, int levelSerialNumber,
                                               const BoosterUsedInfo& boosterUsedInfo,
                                               const BonusUsedInfo& bonusUsedInfo, int boostExtraTimeUsed,
                                               int timeLeft, int, int, int levelTime, int actions, int, int,
                                               int baseBuildingState, bool adBoostUsed, int userTime, int platformTime,
                                               int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                                               bool eventStrike5, bool eventKeys,
                                               const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice,
                                               int attempt, int star, int foods, int tools, bool isLike) {
    // Has no currency_added, booster_time or booster_closeness, since no named parameter brings
    // them. attempt stands near the end of the signature, after the extra-time price, but is third
    // in the event. Both are ints, so the compiler would not notice a mix-up.
    LogBuilt("challenge_level_won", [&] {
        return LevelEventMap(21)("level_number", levelNumber)("level_serial_number", levelSerialNumber)(
                   "attempt", attempt)("boosts_extra_time_used", boostExtraTimeUsed)("time_left", timeLeft)(
                   "level_time", levelTime)("actions", actions)("state", baseBuildingState)(
                   "price", extraTimeTotalPrice + bonusUsedInfo.Price + boosterUsedInfo.Price)(
                   "ad_boost_used", adBoostUsed)("user_time", userTime)("platform_time", platformTime)(
                   "boost_pre_level_used", boostPreLevelUsed)("boost_on_level_used", boostOnLevelUsed)(
                   "boost_used", boostUsed)("event_strike_5", eventStrike5)("event_keys", eventKeys)("star", star)(
                   "tools", tools)("foods", foods)("like", isLike)
            .Records(&boosterUsedInfo, &timeBoosterUsedInfo, &bonusUsedInfo)
            .Take();
    });
}

void GenericAnalyticsSystem::PreviousLevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                              const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int star,
                                              int timeLeft, int, int timeToLoseStar, int, int levelTime, bool isLike) {
    // This event has no price, so the worth held in the two records is not summed; just their
    // entries are appended. star stands before timeLeft in this signature, while in the other won
    // methods it comes near the end, next to foods and tools.
    LogBuilt("previous_level_won", [&] {
        return LevelEventMap(7)("level_number", levelNumber)("boosts_extra_time_used", boostsExtraTimeUsed)(
                   "star", star)("time_left", timeLeft)("time_to_lose_star", timeToLoseStar)("level_time", levelTime)(
                   "like", isLike)
            .Records(&boosterUsedInfo, nullptr, &bonusUsedInfo)
            .Take();
    });
}

// ---- losses ----

namespace {

ParameterMap MainLineLostMap(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                             const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress, int actions,
                             const int* hard, int baseBuildingState, bool adBoostUsed, int attempt,
                             float firstBoosterTime, int firstBoosterCloseness, int boostPreLevelUsed,
                             int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys, int goalLeft,
                             const TimeBoosterUsedInfo& timeBoosterUsedInfo, int price,
                             const ParameterMap* customEvent) {
    // The 16 keys of the chain and mark make 17. Against the won map, the level, user and platform
    // times, the coins added and the keys from star to like are gone; closeness, taken from
    // progress, and goal_left are added.
    LevelEventMap map(17);
    map("level_number", levelNumber)("boosts_extra_time_used", boostsExtraTimeUsed)("closeness", progress)(
        "actions", actions)("state", baseBuildingState)("price", price)("ad_boost_used", adBoostUsed)(
        "attempt", attempt)("booster_time", firstBoosterTime)("booster_closeness", firstBoosterCloseness)(
        "boost_pre_level_used", boostPreLevelUsed)("boost_on_level_used", boostOnLevelUsed)("boost_used", boostUsed)(
        "event_strike_5", eventStrike5)("event_keys", eventKeys)("goal_left", goalLeft);
    // LevelCustomLosed passes null, so its event has no mark. LevelLosed passes an address, so a
    // mark of 0 is sent too. Here mark closes the fixed keys, after goal_left.
    if (hard != nullptr) map("mark", *hard);
    // Comes before Custom for the same reason as in MainLineWonMap: designer metrics must give way
    // to these entries.
    map.Records(&boosterUsedInfo, &timeBoosterUsedInfo, &bonusUsedInfo);
    if (customEvent != nullptr) map.Custom(*customEvent);
    return map.Take();
}

}  // namespace

void GenericAnalyticsSystem::LevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                        const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress,
                                        int, int actions, int hard, int baseBuildingState, bool adBoostUsed,
                                        int attempt, float firstBoosterTime, int firstBoosterCloseness,
                                        int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5,
                                        bool eventKeys, int goalLeft, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                        int extraTimeTotalPrice) {
    // The price is summed by the caller and not in MainLineLostMap, because the two callers add
    // different parts: 300 for extra time, 120 and 80 give 500 here and 200 in LevelCustomLosed. A
    // loss has no milestone event as a win has.
    LogBuilt("level_losed", [&] {
        return MainLineLostMap(levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, progress, actions,
                               &hard, baseBuildingState, adBoostUsed, attempt, firstBoosterTime, firstBoosterCloseness,
                               boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5, eventKeys, goalLeft,
                               timeBoosterUsedInfo,
                               extraTimeTotalPrice + bonusUsedInfo.Price + boosterUsedInfo.Price, nullptr);
    });
}

void GenericAnalyticsSystem::LevelCustomLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                              const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed,
                                              int progress, int, int actions, int, int baseBuildingState,
                                              bool adBoostUsed, int attempt, float firstBoosterTime,
                                              int firstBoosterCloseness, int boostPreLevelUsed, int boostOnLevelUsed,
                                              int boostUsed, bool eventStrike5, bool eventKeys, int goalLeft,
                                              const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                              const ParameterMap& customEvent) {
    // Level 7 gives level_7_losed. The int in the place of hard is unnamed, so null is passed for
    // mark, and the caller's metrics go in last.
    LogBuilt(NumberedLevelEvent(levelNumber, "losed"), [&] {
        return MainLineLostMap(levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, progress, actions,
                               nullptr, baseBuildingState, adBoostUsed, attempt, firstBoosterTime,
                               firstBoosterCloseness, boostPreLevelUsed, boostOnLevelUsed, boostUsed, eventStrike5,
                               eventKeys, goalLeft, timeBoosterUsedInfo, bonusUsedInfo.Price + boosterUsedInfo.Price,
                               &customEvent);
    });
}

void GenericAnalyticsSystem::EventLevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                             const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress,
                                             int, int actions, int, int baseBuildingState, bool adBoostUsed,
                                             int attempt, float firstBoosterTime, int firstBoosterCloseness,
                                             const std::string& eventConfig, const std::string& eventId,
                                             int eventAttempt, int boostPreLevelUsed, int boostOnLevelUsed,
                                             int boostUsed, bool eventStrike5, bool eventKeys, int goalLeft,
                                             bool eventHalloween, int levelTime, int extraTimeTotalPrice) {
    // Unlike level_losed it has level_time, second in the order, and no mark. levelTime and
    // extraTimeTotalPrice are the last two ints of the signature; swapped at the call they would
    // still compile, and the level's time would be added into the price.
    LogBuilt("event_level_losed", [&] {
        return LevelEventMap(21)("level_number", levelNumber)("level_time", levelTime)(
                   "boosts_extra_time_used", boostsExtraTimeUsed)("closeness", progress)("actions", actions)(
                   "state", baseBuildingState)("price",
                                               extraTimeTotalPrice + bonusUsedInfo.Price + boosterUsedInfo.Price)(
                   "ad_boost_used", adBoostUsed)("attempt", attempt)("booster_time", firstBoosterTime)(
                   "booster_closeness", firstBoosterCloseness)
            .Text("event_config", eventConfig)
            .Text("event_id", eventId)("event_attempt", eventAttempt)("boost_pre_level_used", boostPreLevelUsed)(
                "boost_on_level_used", boostOnLevelUsed)("boost_used", boostUsed)("event_strike_5", eventStrike5)(
                "event_keys", eventKeys)("goal_left", goalLeft)("event_halloween", eventHalloween)
            .Records(&boosterUsedInfo, nullptr, &bonusUsedInfo)
            .Take();
    });
}

void GenericAnalyticsSystem::ChallengeLevelLosed(int levelNumber, int levelSerialNumber,
                                                 const BoosterUsedInfo& boosterUsedInfo,
                                                 const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed,
                                                 int progress, int, int actions, int, int, int baseBuildingState,
                                                 bool adBoostUsed, int boostPreLevelUsed, int boostOnLevelUsed,
                                                 int boostUsed, bool eventStrike5, bool eventKeys, int goalsLeft,
                                                 const TimeBoosterUsedInfo& timeBoosterUsedInfo, int levelTime,
                                                 int extraTimeTotalPrice, int attempt) {
    // goalsLeft is sent under goal_left, the key the other losses use. The signature ends with the
    // level time, the extra-time price and the attempt, all ints, while in ChallengeLevelWon
    // levelTime stands much earlier, so the two argument lists need separate care.
    LogBuilt("challenge_level_losed", [&] {
        return LevelEventMap(16)("level_number", levelNumber)("level_time", levelTime)(
                   "level_serial_number", levelSerialNumber)("attempt", attempt)(
                   "boosts_extra_time_used", boostsExtraTimeUsed)("closeness", progress)("actions", actions)(
                   "state", baseBuildingState)("price",
                                               extraTimeTotalPrice + bonusUsedInfo.Price + boosterUsedInfo.Price)(
                   "ad_boost_used", adBoostUsed)("boost_pre_level_used", boostPreLevelUsed)(
                   "boost_on_level_used", boostOnLevelUsed)("boost_used", boostUsed)("event_strike_5", eventStrike5)(
                   "event_keys", eventKeys)("goal_left", goalsLeft)
            .Records(&boosterUsedInfo, &timeBoosterUsedInfo, &bonusUsedInfo)
            .Take();
    });
}

void GenericAnalyticsSystem::PreviousLevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                                const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed,
                                                int progress, int) {
    // Three fixed keys and then the booster and bonus entries. price is left out, as in the other
    // previous-level events, and the unnamed last int is not reported.
    LogBuilt("previous_level_losed", [&] {
        return LevelEventMap(3)("level_number", levelNumber)("boosts_extra_time_used", boostsExtraTimeUsed)(
                   "closeness", progress)
            .Records(&boosterUsedInfo, nullptr, &bonusUsedInfo)
            .Take();
    });
}

// ---- quits ----

namespace {

ParameterMap MainLineQuitMap(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                             const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress,
                             ELevelQuitReason quitReason, int actions, int baseBuildingState, bool adBoostUsed,
                             int attempt, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                             bool eventStrike5, bool eventKeys, int goalsLeft,
                             const TimeBoosterUsedInfo& timeBoosterUsedInfo, int price,
                             const ParameterMap* customEvent) {
    // Quits report no mark, so there is no pointer for it as in the won and lost maps, and the 15
    // keys are all written. What a quit adds is reason, written through Member.
    LevelEventMap map(15);
    map("level_number", levelNumber)("boosts_extra_time_used", boostsExtraTimeUsed)("closeness", progress)(
        "reason", Member(quitReason))("actions", actions)("state", baseBuildingState)("price", price)(
        "ad_boost_used", adBoostUsed)("attempt", attempt)("boost_pre_level_used", boostPreLevelUsed)(
        "boost_on_level_used", boostOnLevelUsed)("boost_used", boostUsed)("event_strike_5", eventStrike5)(
        "event_keys", eventKeys)("goal_left", goalsLeft);
    map.Records(&boosterUsedInfo, &timeBoosterUsedInfo, &bonusUsedInfo);
    // LevelQuit passes null and LevelCustomQuit the caller's map. The metrics come last so that a
    // key the event already has keeps its own value.
    if (customEvent != nullptr) map.Custom(*customEvent);
    return map.Take();
}

}  // namespace

void GenericAnalyticsSystem::LevelQuit(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                       const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress,
                                       ELevelQuitReason quitReason, int actions, int baseBuildingState,
                                       bool adBoostUsed, int attempt, int, int boostPreLevelUsed, int boostOnLevelUsed,
                                       int boostUsed, bool eventStrike5, bool eventKeys, int goalsLeft,
                                       const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice) {
    // price covers extra time, bonuses and boosters, so a quit and a loss with the same spending
    // report the same price. The unnamed int after attempt is not reported.
    LogBuilt("level_quit", [&] {
        return MainLineQuitMap(levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, progress, quitReason,
                               actions, baseBuildingState, adBoostUsed, attempt, boostPreLevelUsed, boostOnLevelUsed,
                               boostUsed, eventStrike5, eventKeys, goalsLeft, timeBoosterUsedInfo,
                               extraTimeTotalPrice + bonusUsedInfo.Price + boosterUsedInfo.Price, nullptr);
    });
}

void GenericAnalyticsSystem::LevelCustomQuit(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                             const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress,
                                             ELevelQuitReason quitReason, int actions, int baseBuildingState,
                                             bool adBoostUsed, int attempt, int, int boostPreLevelUsed,
                                             int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                                             int goalsLeft, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                             const ParameterMap& customEvent) {
    // Level 7 gives level_7_quit. price leaves out extra time, as in the numbered won and losed
    // events, so it compares with those two but not directly with level_quit.
    LogBuilt(NumberedLevelEvent(levelNumber, "quit"), [&] {
        return MainLineQuitMap(levelNumber, boosterUsedInfo, bonusUsedInfo, boostsExtraTimeUsed, progress, quitReason,
                               actions, baseBuildingState, adBoostUsed, attempt, boostPreLevelUsed, boostOnLevelUsed,
                               boostUsed, eventStrike5, eventKeys, goalsLeft, timeBoosterUsedInfo,
                               bonusUsedInfo.Price + boosterUsedInfo.Price, &customEvent);
    });
}

void GenericAnalyticsSystem::EventLevelQuit(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                            const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress,
                                            ELevelQuitReason quitReason, int actions, int baseBuildingState,
                                            bool adBoostUsed, int attempt, int, const std::string& eventConfig,
                                            const std::string& eventId, int eventAttempt, int boostPreLevelUsed,
                                            int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                                            int goalsLeft, bool eventHalloween, int levelTime,
                                            int extraTimeTotalPrice) {
    // Takes the 21 keys of event_level_losed, drops booster_time and booster_closeness and adds
    // reason after closeness, which gives the 20. Time boosters are null, as in the other events
    // of event levels.
    LogBuilt("event_level_quit", [&] {
        return LevelEventMap(20)("level_number", levelNumber)("level_time", levelTime)(
                   "boosts_extra_time_used", boostsExtraTimeUsed)("closeness", progress)("reason", Member(quitReason))(
                   "actions", actions)("state", baseBuildingState)(
                   "price", extraTimeTotalPrice + bonusUsedInfo.Price + boosterUsedInfo.Price)(
                   "ad_boost_used", adBoostUsed)("attempt", attempt)
            .Text("event_config", eventConfig)
            .Text("event_id", eventId)("event_attempt", eventAttempt)("boost_pre_level_used", boostPreLevelUsed)(
                "boost_on_level_used", boostOnLevelUsed)("boost_used", boostUsed)("event_strike_5", eventStrike5)(
                "event_keys", eventKeys)("goal_left", goalsLeft)("event_halloween", eventHalloween)
            .Records(&boosterUsedInfo, nullptr, &bonusUsedInfo)
            .Take();
    });
}

void GenericAnalyticsSystem::ChallengeLevelQuit(int levelNumber, int levelSerialNumber,
                                                const BoosterUsedInfo& boosterUsedInfo,
                                                const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed,
                                                int progress, ELevelQuitReason quitReason, int actions, int,
                                                int baseBuildingState, bool adBoostUsed, int boostPreLevelUsed,
                                                int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                                                int goalsLeft, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                                int levelTime, int extraTimeTotalPrice, int attempt) {
    // The 16 keys of challenge_level_losed plus reason, placed after closeness, give 17. The int
    // after actions is unnamed and not reported.
    LogBuilt("challenge_level_quit", [&] {
        return LevelEventMap(17)("level_number", levelNumber)("level_time", levelTime)(
                   "level_serial_number", levelSerialNumber)("attempt", attempt)(
                   "boosts_extra_time_used", boostsExtraTimeUsed)("closeness", progress)("reason", Member(quitReason))(
                   "actions", actions)("state", baseBuildingState)(
                   "price", extraTimeTotalPrice + bonusUsedInfo.Price + boosterUsedInfo.Price)(
                   "ad_boost_used", adBoostUsed)("boost_pre_level_used", boostPreLevelUsed)(
                   "boost_on_level_used", boostOnLevelUsed)("boost_used", boostUsed)("event_strike_5", eventStrike5)(
                   "event_keys", eventKeys)("goal_left", goalsLeft)
            .Records(&boosterUsedInfo, &timeBoosterUsedInfo, &bonusUsedInfo)
            .Take();
    });
}

void GenericAnalyticsSystem::PreviousLevelQuit(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                               const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed,
                                               int progress, ELevelQuitReason quitReason) {
    // The keys of previous_level_losed plus reason, with null for the time boosters because the
    // signature has none.
    LogBuilt("previous_level_quit", [&] {
        return LevelEventMap(4)("level_number", levelNumber)("boosts_extra_time_used", boostsExtraTimeUsed)(
                   "closeness", progress)("reason", Member(quitReason))
            .Records(&boosterUsedInfo, nullptr, &bonusUsedInfo)
            .Take();
    });
}

// ---- deadlock and first interactions ----

void GenericAnalyticsSystem::LevelDeadlockDetected(int levelNumber, level::EResourceType resourceType) {
    // A deadlock is not an outcome of the level, so no Records are appended and the event has two
    // keys.
    LogBuilt("deadlock_detected", [&] {
        return LevelEventMap(2)("level_number", levelNumber).Text("resource_type", text::Name(resourceType)).Take();
    });
}

// Null stands for an event without parameters. The method keeps no note of an earlier call and
// passes each one on to LogEvent, so calling it just for the first interaction is up to the
// caller.
void GenericAnalyticsSystem::FirstInteractionLoaded() { LogEvent("first_interaction_loaded", nullptr); }

// Passes each call on in the same way, without parameters and without remembering an earlier one.
void GenericAnalyticsSystem::FirstInteractionLevelStarted() { LogEvent("first_interaction_level_started", nullptr); }

}  // namespace analytics
