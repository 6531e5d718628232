// The sink base's level events, read from the recording sink of a tier-1
// player: each operation's name, keys in order with their kinds, the record
// entries (always-reported ones included), prices, milestones, the numbered
// custom events with their designer metrics, and the events without a map.

#include "analytics/core/GameAnalyticsGroup.h"
#include "analytics/core/LevelEventEntries.h"
#include "tests/analytics/core/AnalyticsWireText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace analytics_level_events_test {
namespace {

using analytics::BonusUsedInfo;
using analytics::BoosterUsedInfo;
using analytics::ELevelQuitReason;
using analytics::EUsedRecommendedBoosterStatus;
using analytics::IGameAnalyticsGroup;
using analytics::TimeBoosterUsedInfo;
using core::BonusType;
using core::BoosterType;

// The wire's own sink reports some level operations as calls; a plain
// recording sink shows what the base sends for them.
class LevelEventsTest : public test_support::HostFixture {
protected:
    // Each case runs on its own against the one group the fixture holds. Comparing the whole list
    // means that an extra event, a missing one, a changed key order or a changed kind all fail the
    // case, and SCOPED_TRACE puts the case name in the failure message.
    void Check(const std::vector<analytics_test::CatalogueCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Events of the previous case would otherwise still be in the sink and count against
            // this one.
            sink.Clear();
            c.report(group);
            Step();
            EXPECT_EQ(analytics_test::Wires(sink.Events()), c.wire);
        }
    }

    // Members are built in the order they are declared: the sink is constructed from parts of the
    // wire, and the group is given the sink's address. The wire therefore has to stay first and
    // the group last, which also makes the group the first to be destroyed.
    test_support::AnalyticsWire wire;
    analytics::RecordingAnalyticsSystem sink{wire.context, wire.source, wire.remote};
    analytics::GameAnalyticsGroup group{{&sink}};
};

// The entries a level event carries when nothing was used.
const std::string kNoBoosters = " boost_resources_delivery_used=0:i32 boost_super_van_used=0:i32 boost_fireworks_used=0:i32";
// The same three items as in kNoBoosters under time_ keys. These strings start with a space and
// end without one, so they can be chained straight onto a line that ends in a value.
const std::string kNoTimeBoosters =
    " time_boost_resources_delivery_used=0:i32 time_boost_super_van_used=0:i32 time_boost_fireworks_used=0:i32";
// Only two bonuses are reported when unused; the hammer appears in a line only when it was used.
const std::string kNoBonuses = " bonus_accelerator_used=0:i32 bonus_super_worker_used=0:i32";

// Empty records: no items and a price of 0, so a line built from them shows price=0 and only the
// zero entries. They live at namespace scope, so lambdas without captures can use them.
const BoosterUsedInfo kNone{};
const BonusUsedInfo kNoBonus{};
const TimeBoosterUsedInfo kNoTime{};

TEST_F(LevelEventsTest, PackDownloadsAndTheBuyClick) {
    Check({
        {"window opened and closed",
         [](IGameAnalyticsGroup& g) {
             g.DownloadWindowOpened(ui::LevelPackType::EventsLevels, "packs/e1");
             // The loaded amount is passed before the pack type here and arrives as ready text, so
             // it is written as 42.5:text and not as a number.
             g.DownloadWindowClosed("42.5", ui::LevelPackType::LineLevels, "packs/l2", "timeout");
         },
         {"download_window_opened levelPackType=EventsLevels:text file=packs/e1:text",
          "download_window_closed loaded=42.5:text levelPackType=LineLevels:text file=packs/l2:text "
          "response=timeout:text"}},
        {"finished and quit never send their source",
         [](IGameAnalyticsGroup& g) {
             // The pack source is an argument of both calls but has no key in either line. The
             // empty response is still written, as response=:text, unlike the empty sale name in
             // the next case.
             g.DownloadFinished(1250.5, ui::LevelPackType::ChallengeLevels, online::EPackSource::Network, "p", "");
             // The time is a floating value even when a whole number is passed: 30 goes out as
             // 30:f64.
             g.DownloadQuit(ui::LevelPackType::Other, 30, "10.0", online::EPackSource::Network, "q", "e");
         },
         {"download_finished time=1250.5:f64 levelPackType=ChallengeLevels:text file=p:text response=:text",
          "download_quit loaded=10.0:text time=30:f64 levelPackType=Other:text file=q:text response=e:text"}},
        {"a sale names itself, an empty name is left out",
         [](IGameAnalyticsGroup& g) {
             // The name is the second argument and the placement the third, while the wire writes
             // placement first and name last. That lets the name drop out without moving the other
             // keys.
             g.ClickBuyButton("coins_1", "spring", "window");
             g.ClickBuyButton("coins_2", "", "shop");
         },
         {"click_buy_button productId=coins_1:text placement=window:text name=spring:text",
          "click_buy_button productId=coins_2:text placement=shop:text"}},
        {"deadlock and the first interactions",
         [](IGameAnalyticsGroup& g) {
             // The resource is written by its enumerator name as text. The two calls after it have
             // no map at all, which the wire text shows as a dash.
             g.LevelDeadlockDetected(4, level::EResourceType::Wood);
             g.FirstInteractionLoaded();
             g.FirstInteractionLevelStarted();
         },
         {"deadlock_detected level_number=4:i32 resource_type=Wood:text", "first_interaction_loaded -",
          "first_interaction_level_started -"}},
    });
}

TEST_F(LevelEventsTest, StartsOfEachKind) {
    // One booster worth 30: the start line takes price=30 from this record and adds
    // boost_accelerator_used=1 ahead of the three zero entries.
    const BoosterUsedInfo acceleration{{BoosterType::Acceleration}, 30};
    // The production van is one of the always-reported items, so its entry moves to the front with
    // 1 and is not repeated as 0. That is why the expected line spells out the timed entries
    // instead of using kNoTimeBoosters.
    const TimeBoosterUsedInfo timedVan{{BoosterType::ProductionVan}};
    Check({
        {"main line: price of the boosters, the status in lower case, the mark last",
         [&](IGameAnalyticsGroup& g) {
             // The mark 2 is passed right after the boosters but written after all other level
             // keys, just before the record entries. The 9 after the attempt has no key in the
             // expected line.
             g.LevelStart(3, acceleration, 2, EUsedRecommendedBoosterStatus::None, true, 4, 9, 200, 1, true, false,
                          timedVan);
         },
         {"level_start level_number=3:i32 price=30:i32 recommended_boost_used=none:text ad_boost_used=true:bool "
          "attempt=4:i32 level_time=200:i32 boost_pre_level_used=1:i32 event_strike_5=true:bool "
          "event_keys=false:bool mark=2:i32 boost_accelerator_used=1:i32" +
          kNoBoosters + " time_boost_super_van_used=1:i32 time_boost_resources_delivery_used=0:i32 "
                        "time_boost_fireworks_used=0:i32"}},
        {"event level",
         [](IGameAnalyticsGroup& g) {
             // The event form writes the configuration, the event id and the event's own attempt
             // (5) next to the level attempt (1). It has no mark and no timed booster entries, and
             // level_time closes the level keys.
             g.EventLevelStart(2, kNone, 1, EUsedRecommendedBoosterStatus::Yes, false, 1, 0, "v3", "ev", 5, 0, 2, 3,
                               true, true, false, 150);
         },
         {"event_level_start level_number=2:i32 price=0:i32 recommended_boost_used=yes:text "
          "ad_boost_used=false:bool attempt=1:i32 event_config=v3:text event_id=ev:text event_attempt=5:i32 "
          "boost_pre_level_used=0:i32 boost_on_level_used=2:i32 boost_used=3:i32 event_strike_5=true:bool "
          "event_keys=true:bool event_halloween=false:bool level_time=150:i32" +
          kNoBoosters}},
        {"challenge",
         [](IGameAnalyticsGroup& g) {
             // The level number 7 and the serial number 12 are separate keys. Level time is the
             // second key on the wire although 180 is passed almost last, and no mark is written.
             g.ChallengeLevelStart(7, 12, kNone, 1, 2, EUsedRecommendedBoosterStatus::No, false, 0, false, false,
                                   kNoTime, 180, 2);
         },
         {"challenge_level_start level_number=7:i32 level_time=180:i32 level_serial_number=12:i32 attempt=2:i32 "
          "price=0:i32 recommended_boost_used=no:text ad_boost_used=false:bool boost_pre_level_used=0:i32 "
          "event_strike_5=false:bool event_keys=false:bool" +
          kNoBoosters + kNoTimeBoosters}},
        {"previous level: only its number",
         [](IGameAnalyticsGroup& g) { g.PreviousLevelStart(8); },
         {"previous_level_start level_number=8:i32"}},
    });
}

// Fixes every argument but the level, so the cases below differ only in the number that decides
// the milestone. Star, foods and tools are passed as 2, 5, 6, while the wire writes tools=6 before
// foods=5. The 0.25f is exact in binary and prints without rounding noise.
void Won(IGameAnalyticsGroup& g, int level) {
    g.LevelWon(level, kNone, kNoBonus, 0, 10, 12, 0, 60, 3, 1, 2, 50, false, 1, 90, 80, 0.25f, 12, 0, 0, 0, false,
               false, kNoTime, 0, 2, 5, 6, true);
}

// The {n} is filled in by WonLine. The values mirror the fixed arguments of Won, so the two have
// to be changed together.
const std::string kWonKeys =
    "level_won level_number={n}:i32 boosts_extra_time_used=0:i32 time_left=10:i32 level_time=60:i32 actions=3:i32 "
    "currency_added=50:i32 state=2:i32 price=0:i32 ad_boost_used=false:bool attempt=1:i32 user_time=90:i32 "
    "platform_time=80:i32 booster_time=0.25:f32 booster_closeness=12:i32 boost_pre_level_used=0:i32 "
    "boost_on_level_used=0:i32 boost_used=0:i32 event_strike_5=false:bool event_keys=false:bool mark=1:i32 "
    "star=2:i32 tools=6:i32 foods=5:i32 like=true:bool";

// Builds the expected line for one level: 12 turns the placeholder into level_number=12:i32. The
// record entries follow in a fixed order: boosters, timed boosters, bonuses.
std::string WonLine(int level) {
    std::string line = kWonKeys;
    // The 3 is the length of {n}. If the placeholder were missing, find would return npos and
    // replace would throw std::out_of_range, so a broken template cannot pass unnoticed.
    line.replace(line.find("{n}"), 3, std::to_string(level));
    return line + kNoBoosters + kNoTimeBoosters + kNoBonuses;
}

// A milestone is an extra event without a map, sent before the ordinary win and not in place of
// it. 60 is divisible by 1, 5 and 30 and 12 begins with a 1, yet neither has a milestone, so the
// level must match the number exactly.
TEST_F(LevelEventsTest, WonMilestonesComeFirstAndOnlyOnTheirNumbers) {
    Check({
        {"level 5", [](IGameAnalyticsGroup& g) { Won(g, 5); }, {"level_5_won -", WonLine(5)}},
        {"level 1", [](IGameAnalyticsGroup& g) { Won(g, 1); }, {"level_1_won -", WonLine(1)}},
        {"level 30", [](IGameAnalyticsGroup& g) { Won(g, 30); }, {"level_30_won -", WonLine(30)}},
        {"level 12", [](IGameAnalyticsGroup& g) { Won(g, 12); }, {WonLine(12)}},
        {"level 60", [](IGameAnalyticsGroup& g) { Won(g, 60); }, {WonLine(60)}},
    });
}

TEST_F(LevelEventsTest, RecordEntriesOfOneKeyAddUp) {
    // Boosters of one item and the two hammer bonuses share a key: counts add.
    const BoosterUsedInfo boosters{{BoosterType::Acceleration, BoosterType::StartPack, BoosterType::UpgradeBuildings}, 0};
    // The bonuses carry their own counts, so the shared key gets 3 + 2 = 5. A booster record lists
    // items without counts, and each listed item adds 1.
    const BonusUsedInfo bonuses{{{BonusType::MultifunctionalHammer, 3}, {BonusType::CancelTask, 2}}, 0};
    // Lists the entries in the map's own order, so the comparisons below check the order as well
    // as the sums. The value kinds are left out here; the wire lines of the other tests show them.
    const auto entries = [](const analytics::ParameterMap& map) {
        std::vector<std::string> lines;
        for (const auto& [key, value] : map) lines.push_back(key + "=" + analytics::ToText(value));
        return lines;
    };
    // Acceleration has its own key and counts 1; the start pack and the building upgrade meet
    // under the multiplier key and give 2. Items in use come first, then the always-reported ones
    // that were not used, as 0.
    EXPECT_EQ(entries(boosters.ToAnalyticsDictionary()),
              (std::vector<std::string>{"boost_accelerator_used=1", "boost_resources_multiplier_used=2",
                                        "boost_resources_delivery_used=0", "boost_super_van_used=0",
                                        "boost_fireworks_used=0"}));
    // The hammer entry leads because it was used, and both always-reported bonuses follow as
    // zeros.
    EXPECT_EQ(entries(bonuses.ToAnalyticsDictionary()),
              (std::vector<std::string>{"bonus_hammer_used=5", "bonus_accelerator_used=0",
                                        "bonus_super_worker_used=0"}));
    // The super worker is not among the three always-reported timed items, so the map grows to
    // four entries instead of replacing a zero.
    const TimeBoosterUsedInfo timed{{BoosterType::SuperWorker}};
    EXPECT_EQ(entries(timed.ToAnalyticsDictionary()),
              (std::vector<std::string>{"time_boost_super_worker_used=1", "time_boost_resources_delivery_used=0",
                                        "time_boost_super_van_used=0", "time_boost_fireworks_used=0"}));
    // A value outside the enumerations names the catch-all item.
    const BonusUsedInfo odd{{{static_cast<BonusType>(40), 1}}, 0};
    // Index 0 is enough because used items come before the zeros. The catch-all is the same hammer
    // key that the two hammer bonuses share.
    EXPECT_EQ(entries(odd.ToAnalyticsDictionary())[0], "bonus_hammer_used=1");
}

TEST_F(LevelEventsTest, CustomWinNamesTheLevelAndAppendsTheMetricsWithoutMark) {
    // The level_number of 99 clashes with a key the event already has. The expected line keeps 12
    // and shows no 99, so a metric cannot overwrite a level key; the other two metrics are
    // appended at the very end.
    const analytics::ParameterMap metrics{{"bridge_time", 4200}, {"stage", std::string("-")}, {"level_number", 99}};
    Check({{"level 12 with designer metrics",
            [&](IGameAnalyticsGroup& g) {
                // The level number is part of the event name, and no level_won is sent beside it.
                // The price is boosters plus bonuses, 40 + 25 = 65; the two extra-time uses are
                // counted but add nothing to it. boost_used=4 is the number passed by the caller,
                // not a count of the record's items.
                g.LevelCustomWon(12, BoosterUsedInfo{{BoosterType::ProductionVan}, 40},
                                 BonusUsedInfo{{{BonusType::Acceleration, 1}}, 25}, 2, 10, 12, 0, 60, 3, 1, 2, 50,
                                 false, 1, 90, 80, 0.25f, 12, 1, 1, 4, false, false, kNoTime, metrics, 2, 5, 6, true);
            },
            {"level_12_won level_number=12:i32 boosts_extra_time_used=2:i32 time_left=10:i32 level_time=60:i32 "
             "actions=3:i32 currency_added=50:i32 state=2:i32 price=65:i32 ad_boost_used=false:bool attempt=1:i32 "
             "user_time=90:i32 platform_time=80:i32 booster_time=0.25:f32 booster_closeness=12:i32 "
             "boost_pre_level_used=1:i32 boost_on_level_used=1:i32 boost_used=4:i32 event_strike_5=false:bool "
             "event_keys=false:bool star=2:i32 tools=6:i32 foods=5:i32 like=true:bool boost_super_van_used=1:i32 "
             "boost_resources_delivery_used=0:i32 boost_fireworks_used=0:i32" +
             kNoTimeBoosters +
             " bonus_accelerator_used=1:i32 bonus_super_worker_used=0:i32 bridge_time=4200:i32 stage=-:text"}}});
}

TEST_F(LevelEventsTest, OtherWins) {
    Check({
        {"event level",
         [](IGameAnalyticsGroup& g) {
             // Both records cost 0, so price=20 comes wholly from the extra-time price passed
             // after the three flags. The event win keeps the currency and the booster timing but
             // has no mark and no timed booster entries.
             g.EventLevelWon(2, kNone, kNoBonus, 1, 20, 0, 100, 4, 1, 3, 70, true, 2, 80, 70, 0.5f, "v3", "ev", 30,
                             6, 0, 0, 1, true, false, true, 20, 3, 7, 8, false);
         },
         {"event_level_won level_number=2:i32 boosts_extra_time_used=1:i32 time_left=20:i32 level_time=100:i32 "
          "actions=4:i32 currency_added=70:i32 state=3:i32 price=20:i32 ad_boost_used=true:bool attempt=2:i32 "
          "user_time=80:i32 platform_time=70:i32 booster_time=0.5:f32 booster_closeness=30:i32 "
          "event_config=v3:text event_id=ev:text event_attempt=6:i32 boost_pre_level_used=0:i32 "
          "boost_on_level_used=0:i32 boost_used=1:i32 event_strike_5=true:bool event_keys=false:bool "
          "event_halloween=true:bool star=3:i32 tools=8:i32 foods=7:i32 like=false:bool" +
          kNoBoosters + kNoBonuses}},
        {"challenge",
         [](IGameAnalyticsGroup& g) {
             // The attempt is passed after the price, near the end, yet is the third key on the
             // wire. The challenge win writes no currency_added, booster_time or
             // booster_closeness, but it does carry the timed boosters.
             g.ChallengeLevelWon(7, 12, kNone, kNoBonus, 1, 15, 17, 0, 200, 5, 1, 2, 1, false, 90, 80, 0, 0, 1, false,
                                 false, kNoTime, 40, 3, 2, 4, 5, true);
         },
         {"challenge_level_won level_number=7:i32 level_serial_number=12:i32 attempt=3:i32 "
          "boosts_extra_time_used=1:i32 time_left=15:i32 level_time=200:i32 actions=5:i32 state=1:i32 "
          "price=40:i32 ad_boost_used=false:bool user_time=90:i32 platform_time=80:i32 "
          "boost_pre_level_used=0:i32 boost_on_level_used=0:i32 boost_used=1:i32 event_strike_5=false:bool "
          "event_keys=false:bool star=2:i32 tools=5:i32 foods=4:i32 like=true:bool" +
          kNoBoosters + kNoTimeBoosters + kNoBonuses}},
        {"previous level: no price, no mark",
         [](IGameAnalyticsGroup& g) {
             // The boosters are worth 50 so that a price key, if one were written, would show up
             // with a value. The 35 after the time left has no key either, and timed boosters are
             // not reported for a previous level.
             g.PreviousLevelWon(8, BoosterUsedInfo{{}, 50}, kNoBonus, 0, 2, 30, 35, 9, 0, 120, true);
         },
         {"previous_level_won level_number=8:i32 boosts_extra_time_used=0:i32 star=2:i32 time_left=30:i32 "
          "time_to_lose_star=9:i32 level_time=120:i32 like=true:bool" +
          kNoBoosters + kNoBonuses}},
    });
}

TEST_F(LevelEventsTest, LossesPriceTheExtraTimeOnlyInThePlainForm) {
    // Two extra-time purchases of 40 coins and boosters worth 100.
    const BoosterUsedInfo boosters{{}, 100};
    // The main and the custom loss share these keys and differ only in name, price, mark and
    // appended metrics. The text begins with a space because the event name is put in front of it.
    const std::string keys =
        " level_number=6:i32 boosts_extra_time_used=2:i32 closeness=45:i32 actions=3:i32 state=0:i32 price={p}:i32 "
        "ad_boost_used=false:bool attempt=2:i32 booster_time=0:f32 booster_closeness=0:i32 "
        "boost_pre_level_used=0:i32 boost_on_level_used=0:i32 boost_used=2:i32 event_strike_5=false:bool "
        "event_keys=false:bool goal_left=2:i32";
    // Puts the mark between the level keys and the record entries, and the designer metrics after
    // everything else. An empty mark or extra leaves no stray space, because the separator belongs
    // to the inserted text.
    const auto line = [&](const std::string& name, const std::string& price, const std::string& mark,
                          const std::string& extra) {
        std::string text = keys;
        text.replace(text.find("{p}"), 3, price);
        return name + text + mark + kNoBoosters + kNoTimeBoosters + kNoBonuses + extra;
    };
    Check({
        {"main line",
         [&](IGameAnalyticsGroup& g) {
             // The price is 100 + 80 = 180. The 80 is the total for both purchases and is added
             // once; multiplying it by the count of 2 would give 260.
             g.LevelLosed(6, boosters, kNoBonus, 2, 45, 0, 3, 1, 0, false, 2, 0, 0, 0, 0, 2, false, false, 2, kNoTime,
                          80);
         },
         {line("level_losed", "180", " mark=1:i32", "")}},
        {"designer metrics",
         [&](IGameAnalyticsGroup& g) {
             // This form takes no extra-time price, so the line reports two purchases but only the
             // boosters' 100. It also drops the mark and puts level 6 into the event name.
             g.LevelCustomLosed(6, boosters, kNoBonus, 2, 45, 0, 3, 1, 0, false, 2, 0, 0, 0, 0, 2, false, false, 2,
                                kNoTime, analytics::ParameterMap{{"cancels", 1}});
         },
         {line("level_6_losed", "100", "", " cancels=1:i32")}},
        {"event level",
         [](IGameAnalyticsGroup& g) {
             // The level time of 90 is passed near the end but written as the second key, and
             // event_halloween follows goal_left here.
             g.EventLevelLosed(2, kNone, kNoBonus, 0, 10, 0, 1, 1, 0, false, 1, 0, 0, "v", "e", 1, 0, 0, 0, true,
                               false, 3, false, 90, 0);
         },
         {"event_level_losed level_number=2:i32 level_time=90:i32 boosts_extra_time_used=0:i32 closeness=10:i32 "
          "actions=1:i32 state=0:i32 price=0:i32 ad_boost_used=false:bool attempt=1:i32 booster_time=0:f32 "
          "booster_closeness=0:i32 event_config=v:text event_id=e:text event_attempt=1:i32 "
          "boost_pre_level_used=0:i32 boost_on_level_used=0:i32 boost_used=0:i32 event_strike_5=true:bool "
          "event_keys=false:bool goal_left=3:i32 event_halloween=false:bool" +
          kNoBoosters + kNoBonuses}},
        {"challenge",
         [](IGameAnalyticsGroup& g) {
             // The lowest int is what LevelTimeSeconds returns for a level without a time limit.
             // It has to reach the wire unchanged, as -2147483648, and not be clamped or left out.
             g.ChallengeLevelLosed(7, 12, kNone, kNoBonus, 0, 10, 0, 1, 1, 0, 0, false, 0, 0, 0, false, false, 2,
                                   kNoTime, std::numeric_limits<int>::min(), 0, 3);
         },
         {"challenge_level_losed level_number=7:i32 level_time=-2147483648:i32 level_serial_number=12:i32 "
          "attempt=3:i32 boosts_extra_time_used=0:i32 closeness=10:i32 actions=1:i32 state=0:i32 price=0:i32 "
          "ad_boost_used=false:bool boost_pre_level_used=0:i32 boost_on_level_used=0:i32 boost_used=0:i32 "
          "event_strike_5=false:bool event_keys=false:bool goal_left=2:i32" +
          kNoBoosters + kNoTimeBoosters + kNoBonuses}},
        {"previous level",
         [](IGameAnalyticsGroup& g) { g.PreviousLevelLosed(8, BoosterUsedInfo{{}, 50}, kNoBonus, 1, 33, 0); },
         {"previous_level_losed level_number=8:i32 boosts_extra_time_used=1:i32 closeness=33:i32" + kNoBoosters +
          kNoBonuses}},
    });
}

TEST_F(LevelEventsTest, QuitsCarryTheReasonAsItsMember) {
    // The reason has the kind member, not text. Compared with the losses, a quit has no
    // booster_time, no booster_closeness and no mark.
    const std::string mainKeys =
        " level_number=6:i32 boosts_extra_time_used=0:i32 closeness=20:i32 reason=CloseApp:member actions=2:i32 "
        "state=1:i32 price={p}:i32 ad_boost_used=false:bool attempt=1:i32 boost_pre_level_used=0:i32 "
        "boost_on_level_used=0:i32 boost_used=0:i32 event_strike_5=false:bool event_keys=false:bool goal_left=4:i32";
    // There is no mark parameter as in the helper for the losses, because neither quit form writes
    // one.
    const auto line = [&](const std::string& name, const std::string& price, const std::string& extra) {
        std::string text = mainKeys;
        text.replace(text.find("{p}"), 3, price);
        return name + text + kNoBoosters + kNoTimeBoosters + kNoBonuses + extra;
    };
    Check({
        {"main line",
         [](IGameAnalyticsGroup& g) {
             // The price is 10 + 40 = 50 although the extra-time count is 0: the amount is added
             // as passed and does not depend on the count.
             g.LevelQuit(6, BoosterUsedInfo{{}, 10}, kNoBonus, 0, 20, ELevelQuitReason::CloseApp, 2, 1, false, 1, 0,
                         0, 0, 0, false, false, 4, kNoTime, 40);
         },
         {line("level_quit", "50", "")}},
        {"designer metrics",
         [](IGameAnalyticsGroup& g) {
             // Without an extra-time price among the arguments, only the boosters' 10 remain.
             g.LevelCustomQuit(6, BoosterUsedInfo{{}, 10}, kNoBonus, 0, 20, ELevelQuitReason::CloseApp, 2, 1, false,
                               1, 0, 0, 0, 0, false, false, 4, kNoTime, analytics::ParameterMap{{"resources_end", 3}});
         },
         {line("level_6_quit", "10", " resources_end=3:i32")}},
        {"event level",
         [](IGameAnalyticsGroup& g) {
             // The level attempt is 1 and the event attempt 2, so swapping the two would fail. The
             // level time of 60 is again the second key.
             g.EventLevelQuit(2, kNone, kNoBonus, 0, 5, ELevelQuitReason::QuitToMenu, 0, 0, false, 1, 0, "v", "e", 2,
                              0, 0, 0, false, true, 1, true, 60, 0);
         },
         {"event_level_quit level_number=2:i32 level_time=60:i32 boosts_extra_time_used=0:i32 closeness=5:i32 "
          "reason=QuitToMenu:member actions=0:i32 state=0:i32 price=0:i32 ad_boost_used=false:bool attempt=1:i32 "
          "event_config=v:text event_id=e:text event_attempt=2:i32 boost_pre_level_used=0:i32 "
          "boost_on_level_used=0:i32 boost_used=0:i32 event_strike_5=false:bool event_keys=true:bool "
          "goal_left=1:i32 event_halloween=true:bool" +
          kNoBoosters + kNoBonuses}},
        {"challenge",
         [](IGameAnalyticsGroup& g) {
             // The last three arguments are the level time 200, the extra-time price 0 and the
             // attempt 2, and the wire writes the time and the attempt near its start.
             g.ChallengeLevelQuit(7, 12, kNone, kNoBonus, 0, 5, ELevelQuitReason::QuitToMenu, 0, 1, 0, false, 0, 0, 0,
                                  false, false, 1, kNoTime, 200, 0, 2);
         },
         {"challenge_level_quit level_number=7:i32 level_time=200:i32 level_serial_number=12:i32 attempt=2:i32 "
          "boosts_extra_time_used=0:i32 closeness=5:i32 reason=QuitToMenu:member actions=0:i32 state=0:i32 "
          "price=0:i32 ad_boost_used=false:bool boost_pre_level_used=0:i32 boost_on_level_used=0:i32 "
          "boost_used=0:i32 event_strike_5=false:bool event_keys=false:bool goal_left=1:i32" +
          kNoBoosters + kNoTimeBoosters + kNoBonuses}},
        {"previous level",
         [](IGameAnalyticsGroup& g) {
             // The used super worker moves ahead of the accelerator's zero, so kNoBonuses does not
             // fit here. A previous level sends no price, actions or state.
             g.PreviousLevelQuit(8, kNone, BonusUsedInfo{{{BonusType::SuperWorker, 2}}, 0}, 0, 7,
                                 ELevelQuitReason::QuitToMenu);
         },
         {"previous_level_quit level_number=8:i32 boosts_extra_time_used=0:i32 closeness=7:i32 "
          "reason=QuitToMenu:member" +
          kNoBoosters + " bonus_super_worker_used=2:i32 bonus_accelerator_used=0:i32"}},
    });
}

// Needs no sink or group, so it is a plain TEST without the fixture.
TEST(LevelTimeSecondsTest, AnUnlimitedTimeIsWrittenAsTheLowestInt) {
    // Converting an infinity or a NaN to int is undefined behaviour in C++, so such values must be
    // caught before any cast.
    EXPECT_EQ(analytics::LevelTimeSeconds(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
    EXPECT_EQ(analytics::LevelTimeSeconds(std::numeric_limits<double>::quiet_NaN()), std::numeric_limits<int>::min());
    // The sign of the infinity makes no difference; all three non-finite inputs give the same
    // result.
    EXPECT_EQ(analytics::LevelTimeSeconds(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
    // The fraction is cut off, not rounded: 239.9 gives 239 and not 240.
    EXPECT_EQ(analytics::LevelTimeSeconds(239.9), 239);
    // A finite time beyond the int range stops at the highest int, so a very long limit stays
    // distinct from an unlimited one.
    EXPECT_EQ(analytics::LevelTimeSeconds(1e12), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace analytics_level_events_test
