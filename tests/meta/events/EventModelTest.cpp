// The event record, its conditions and its kinds, without the manager.
#include "meta/events/EventConfig.h"
#include "meta/events/EventKinds.h"
#include "online/backend/INetworkTimeManager.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using meta::ConditionProbabilityPair;
using meta::ECondition;
using meta::EEventState;
using meta::SimpleCondition;

// Midnight UTC of the date plus whole hours, so Day(2025, 6, 2, 12) is noon on 2 June 2025.
core::DateTime Day(int y, unsigned m, unsigned d, int hours = 0) {
    return core::DateTime{sys_days{year{y} / m / d}} + std::chrono::hours(hours);
}

// The periodic event keeps a pointer to this clock, so assigning now between two calls moves time
// for that event at once.
class Clock final : public online::INetworkTimeManager {
public:
    system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return now; }
    system_clock::time_point now;
};

// Coverage 50 lies inside the accepted 1 to 100 and the window is 1 June 00:00 plus 48 hours,
// ending 3 June 00:00. Tests change single fields from here, so a different result can be put down
// to the field they changed.
meta::EventCollectItemOnLevel ValidCollect() {
    meta::EventCollectItemOnLevel event;
    event.Id = "keys";
    event.SkinName = "skin";
    event.Coverage = 50;
    event.TimeDuration = 48h;
    event.StartDate = Day(2025, 6, 1);
    event.TargetCount = 10;
    return event;
}

TEST(EventModelTest, DefaultsAndValidity) {
    // Default construction alone gives no usable event: the coverage of 0 is enough to make it
    // invalid.
    const meta::GenericEvent fresh;
    EXPECT_EQ(fresh.MaxLevel, 4000);
    EXPECT_EQ(fresh.Coverage, 0);
    EXPECT_TRUE(fresh.PushDatas.empty());
    EXPECT_FALSE(fresh.IsValid());

    struct Case {
        int coverage;
        meta::EventSpan duration;
        std::string skin;
        bool valid;
    };
    // Each invalid row breaks one rule, so a failure names it: coverage must be 1 to 100 with 100
    // included, the duration must be above zero, and the skin name must not be empty.
    for (const Case& c : {Case{100, 1h, "s", true}, Case{101, 1h, "s", false}, Case{0, 1h, "s", false},
                          Case{1, 0h, "s", false}, Case{1, -1h, "s", false}, Case{50, 1h, "", false}}) {
        meta::GenericEvent event;
        event.Id = "e";
        event.SkinName = c.skin;
        event.Coverage = c.coverage;
        event.TimeDuration = c.duration;
        EXPECT_EQ(event.IsValid(), c.valid) << c.coverage << " " << c.duration.count() << " " << c.skin;
    }
}

TEST(EventModelTest, EndsOneTickAfterItsEndDateAndFindsItsTexts) {
    auto event = ValidCollect();
    // 1 June plus 48 hours. The end moment still belongs to the event, and the remaining time is
    // the end minus the given time, so it turns negative afterwards: one hour late gives -1h.
    const core::DateTime end = Day(2025, 6, 3);
    EXPECT_EQ(event.GetEndDate(), end);
    EXPECT_FALSE(event.IsFinished(end));
    EXPECT_TRUE(event.IsFinished(end + 1ms));
    EXPECT_EQ(event.GetLastTime(end + 1h), -1h);
    // With just a return text present, the start text id comes back empty while GetPushData gives
    // a null pointer, so callers of the latter have to check before using it.
    event.PushDatas = {{meta::EEventPushDataType::OnReturn, "rt", "rx"}};
    EXPECT_EQ(event.GetPushStartTextId(), "");
    EXPECT_EQ(event.GetPushReturnTitleId(), "rt");
    EXPECT_EQ(event.GetPushData(meta::EEventPushDataType::OnStart), nullptr);
}

TEST(EventModelTest, MergingKeepsStateProgressAndFlagsAndTouchesOnlyTheMaximumLevelOfARunningEvent) {
    // Plays the newly downloaded configuration. It leaves state, counters, flags and activation
    // date untouched, so any of those found changed after a merge were overwritten by its
    // defaults.
    auto fresh = ValidCollect();
    fresh.SkinName = "new_skin";
    fresh.MinLevel = 7;
    fresh.MaxLevel = 99;
    fresh.TargetCount = 30;
    fresh.StartDate = Day(2025, 7, 1);

    auto active = ValidCollect();
    // A running event accepts the new level ceiling, 4000 to 99, but keeps the skin, target and
    // start date the player began with. Changing the target midway would shift the progress
    // already earned.
    active.EventState = EEventState::Active;
    active.CurrentCount = 4;
    active.UpdateEventData(fresh);
    EXPECT_EQ(active.MaxLevel, 99);
    EXPECT_EQ(active.SkinName, "skin");
    EXPECT_EQ(active.TargetCount, 10);
    EXPECT_EQ(active.StartDate, Day(2025, 6, 1));

    // Outside a run the new configuration replaces the old one. An ended event stays ended even
    // though its start date moves to July, so a merge alone does not plan it again.
    for (const EEventState state : {EEventState::Planned, EEventState::Ended}) {
        auto stored = ValidCollect();
        stored.EventState = state;
        stored.CurrentCount = 4;
        stored.CurrentLevel = 2;
        stored.IsFirstShowWindow = true;
        stored.ActivateDate = Day(2025, 6, 2);
        stored.UpdateEventData(fresh);
        EXPECT_EQ(stored.SkinName, "new_skin");
        EXPECT_EQ(stored.MinLevel, 7);
        EXPECT_EQ(stored.TargetCount, 30);
        EXPECT_EQ(stored.StartDate, Day(2025, 7, 1));
        // From here on the values are the player's own record. Copying the whole incoming event
        // would reset all of them.
        EXPECT_EQ(stored.EventState, state);
        EXPECT_EQ(stored.CurrentCount, 4);
        EXPECT_EQ(stored.CurrentLevel, 2);
        EXPECT_TRUE(stored.IsFirstShowWindow);
        EXPECT_EQ(stored.ActivateDate, Day(2025, 6, 2));
    }
}

TEST(EventModelTest, ResetClearsFlagsActivationAndProgress) {
    auto event = ValidCollect();
    // Every field checked below first gets a value other than its cleared one, otherwise the
    // assertions would pass even if Reset did nothing.
    event.IsFirstShowInMenu = event.IsFirstShowWindow = true;
    event.ActivateDate = Day(2025, 6, 2);
    event.CurrentCount = 5;
    event.Reset();
    EXPECT_FALSE(event.FirstShowInMenu());
    EXPECT_FALSE(event.FirstOpenWindow());
    // The minimum date stands for an event that has not been activated.
    EXPECT_EQ(event.ActivateDate, meta::kEventMinDate);
    EXPECT_EQ(event.CurrentCount, 0);
}

TEST(EventModelTest, EqualityIgnoresStartMaximumLevelStateAndProgress) {
    auto a = ValidCollect();
    auto b = ValidCollect();
    // These four fields differ and the events still count as equal: they concern when the event
    // runs, its level ceiling and how far the player got. A coverage of 51 against 50 is then
    // enough to break equality.
    b.StartDate = Day(2030, 1, 1);
    b.MaxLevel = 10;
    b.EventState = EEventState::Active;
    b.CurrentCount = 9;
    EXPECT_TRUE(a.Equals(b));
    b.Coverage = 51;
    EXPECT_FALSE(a.Equals(b));
    auto c = ValidCollect();
    c.PushDatas = {{meta::EEventPushDataType::OnStart, "t", "x"}};
    EXPECT_FALSE(c.Equals(a)) << "a push text of this event missing in the other";
    // Sharing an Id does not make events of two different kinds equal.
    auto streak = meta::EventStrikeFive{};
    streak.Id = "keys";
    EXPECT_FALSE(a.Equals(streak));
}

TEST(EventConditionsTest, TheGrammar) {
    struct Case {
        const char* text;
        ECondition energy;
        int energyValue;
        ECondition count;
        int countValue;
    };
    // Tokens are separated by spaces. A side that is not mentioned becomes Any with 0, a single =
    // and => both read as Equal, and stray && or unknown words such as extra are skipped. The
    // empty text therefore gives an entry that accepts everything.
    for (const Case& c : {Case{"energy >= 3 && count < 10", ECondition::MoreOrEqual, 3, ECondition::Less, 10},
                          Case{"count == 0", ECondition::Any, 0, ECondition::Equal, 0},
                          Case{"", ECondition::Any, 0, ECondition::Any, 0},
                          Case{"energy = 0", ECondition::Equal, 0, ECondition::Any, 0},
                          Case{"energy => 1", ECondition::Equal, 1, ECondition::Any, 0},
                          Case{"energy >= 3", ECondition::MoreOrEqual, 3, ECondition::Any, 0},
                          Case{"&& energy > 2 extra &&", ECondition::More, 2, ECondition::Any, 0}}) {
        // The probability is carried through Parse unchanged; just the text is interpreted.
        const auto entry = ConditionProbabilityPair{c.text, 1.5f}.Parse();
        EXPECT_TRUE(entry.GetEnergyCondition()->Equals(SimpleCondition(c.energy, c.energyValue))) << c.text;
        EXPECT_TRUE(entry.GetCountCondition()->Equals(SimpleCondition(c.count, c.countValue))) << c.text;
        EXPECT_FLOAT_EQ(entry.GetValue(), 1.5f);
    }
    // The first two lack the spaces between tokens, the third has no number, and 99999999999 does
    // not fit a 32-bit int. All must throw instead of falling back to Any, which would turn a
    // typing error into a condition that matches everything.
    for (const char* broken : {"energy > 5&&count>=2", "energy>=3", "energy >= x", "count < 99999999999"}) {
        // The extra parentheses are needed because the preprocessor would take the comma inside
        // the braces as a separator between macro arguments.
        EXPECT_THROW((ConditionProbabilityPair{broken, 1}.Parse()), meta::ConditionParseException) << broken;
    }
}

TEST(EventConditionsTest, ComparisonsCompositesAndEntryEquality) {
    EXPECT_TRUE(SimpleCondition(ECondition::Less, 3).Comparison(2));
    EXPECT_FALSE(SimpleCondition(ECondition::Less, 3).Comparison(3));
    EXPECT_TRUE(SimpleCondition(ECondition::More, 3).Comparison(4));
    EXPECT_FALSE(SimpleCondition(ECondition::More, 3).Comparison(3));
    // An operator made by casting 9 to the enum must fail the comparison, even for equal numbers,
    // and must not throw.
    EXPECT_FALSE(SimpleCondition(static_cast<ECondition>(9), 3).Comparison(3));
    // With no parts, All holds and Or does not, the usual neutral results. Two empty composites of
    // different types therefore cannot be treated as equal.
    EXPECT_TRUE(meta::AllCondition({}).Comparison(1));
    EXPECT_FALSE(meta::OrCondition({}).Comparison(1));
    EXPECT_FALSE(meta::AllCondition({}).Equals(meta::OrCondition({})));

    const auto entry = ConditionProbabilityPair{"count < 5", 0.5f}.Parse();
    // Energy comes first and count second. This entry has no energy clause, so -100 and 100 make
    // no difference, and the count decides: 4 is below 5, 5 is not.
    EXPECT_TRUE(entry.Comparison(-100, 4));
    EXPECT_FALSE(entry.Comparison(100, 5));
    // Probabilities are compared with a tolerance: a gap of 0.0005 is equal, a gap of 0.1 is not.
    // The last two checks swap the sides so that a signed difference, where 0.5 minus 0.6 is
    // negative, could not slip through.
    EXPECT_TRUE(entry.Equals((ConditionProbabilityPair{"count < 5", 0.5005f}.Parse())));
    EXPECT_FALSE(entry.Equals((ConditionProbabilityPair{"count < 5", 0.6f}.Parse())));
    EXPECT_FALSE((ConditionProbabilityPair{"count < 5", 0.6f}.Parse().Equals(entry)));
}

TEST(EventConditionsTest, AStockConfigurationBecomesAPlannedEvent) {
    meta::EventConfig config;
    config.Id = "s";
    config.SkinName = "skin";
    config.EventType = meta::EEventType::StrikeFive;
    // Dates are day, month, year, so this is 5 November and not 11 May. The duration is in hours
    // and may be fractional: 1.5 becomes 90 minutes.
    config.StartDate = "05-11-2024";
    config.TimeDuration = 1.5f;
    config.LevelCount = 2;
    config.LevelList = {4, 5};
    const auto event = config.ToEvent();
    ASSERT_NE(dynamic_cast<meta::EventStrikeFive*>(event.get()), nullptr);
    EXPECT_EQ(event->StartDate, Day(2024, 11, 5));
    EXPECT_EQ(event->TimeDuration, 90min);
    EXPECT_EQ(event->Coverage, 0);
    // ToEvent chooses the class from EventType, and this kind cannot be built from a
    // configuration, so it throws instead of returning null.
    config.EventType = meta::EEventType::Halloween;
    EXPECT_THROW(config.ToEvent(), meta::EventConfigParseException);
    // The day needs both digits; a single 5 is refused with std::invalid_argument.
    EXPECT_THROW(meta::EventConfig::ParseDate("5-11-2024"), std::invalid_argument);
}

TEST(EventKindsTest, CollectItemsCountsToItsTargetAndPicksItsProbability) {
    auto event = ValidCollect();
    event.CurrentCount = 8;
    // 8 plus 5 would be 13, but the count stops at the target of 10, so progress ends at exactly 1
    // and cannot exceed it.
    event.IncreaseItem(5);
    EXPECT_EQ(event.CurrentCount, 10);
    EXPECT_FLOAT_EQ(event.GetProgress(), 1.0f);
    EXPECT_TRUE(meta::IsProgressComplete(event.GetProgress()));

    event.CurrentCount = 0;
    EXPECT_FLOAT_EQ(event.GetProbability(5), 3.0f) << "no entries";
    // Entries are tried in list order and the first match wins. At count 0 both match and 1.5 is
    // taken; at count 3 the first fails and the catch-all gives 0.5. A catch-all placed first
    // would hide the rest. Without entries the result is 3.
    event.ProbabilityEvents = {ConditionProbabilityPair{"count < 3", 1.5f}.Parse(), ConditionProbabilityPair{"", 0.5f}.Parse()};
    EXPECT_FLOAT_EQ(event.GetProbability(5), 1.5f);
    event.CurrentCount = 3;
    EXPECT_FLOAT_EQ(event.GetProbability(5), 0.5f);

    // A target of 0 is no division by zero: no progress.
    event.TargetCount = 0;
    EXPECT_EQ(event.GetProgress(), 0.0f);
}

TEST(EventKindsTest, DayOfMonthWindows) {
    Clock clock;
    meta::EventPeriodicallyCollectItem1 event;
    event.DaysOfMonth = {1, 15, 31};
    event.TimeDuration = 48h;
    // The event reads the time through this pointer, so the clock is declared before the event and
    // outlives it.
    event.Construct(&clock, nullptr);

    // A window opens at midnight of a listed day and lasts TimeDuration. Day 1 plus 48 hours
    // covers 2 June 12:00, while 3 June 12:00 falls between windows and yields the no-window date.
    clock.now = Day(2025, 6, 2, 12);
    EXPECT_EQ(event.GetStartDate(), Day(2025, 6, 1));
    EXPECT_EQ(event.GetEndDate(), Day(2025, 6, 3));
    clock.now = Day(2025, 6, 3, 12);
    EXPECT_EQ(event.GetStartDate(), meta::kEventNoWindowDate);

    clock.now = Day(2025, 6, 1, 1);
    // Activation through SetEventState stores the start of the current window, not the present
    // time: the clock says 01:00, the stored day is midnight.
    event.SetEventState(EEventState::Active);
    EXPECT_EQ(event.LastActivateDay, Day(2025, 6, 1));
    // Assigned directly so that LastActivateDay keeps its value. The stored day then blocks the
    // window of 1 June, and the one on the 15th is offered as usual.
    event.EventState = EEventState::Planned;
    EXPECT_EQ(event.GetStartDate(), meta::kEventNoWindowDate) << "the window it was activated in is skipped";
    clock.now = Day(2025, 6, 15, 1);
    EXPECT_EQ(event.GetStartDate(), Day(2025, 6, 15));
    // June has no 31st: no window on the 31st, and the 30th is in none.
    clock.now = Day(2025, 6, 30, 12);
    EXPECT_EQ(event.GetStartDate(), meta::kEventNoWindowDate);
}

TEST(EventKindsTest, AFiveStreakAdvancesFailsAndStaysWithinItsList) {
    meta::EventStrikeFive streak;
    streak.Id = "s";
    streak.SkinName = "skin";
    streak.Coverage = 100;
    streak.TimeDuration = 1h;
    streak.LevelCount = 5;
    streak.LevelList = {10, 11, 12, 13, 14};
    EXPECT_TRUE(streak.IsValid());
    // The index counts from zero, so three wins lead to index 3, the fourth level, number 13 in
    // the list. The highest level reached counts from one and reads 4; progress is 3 of 5, or 0.6.
    for (int i = 0; i < 3; ++i) streak.LevelDone();
    EXPECT_EQ(streak.GetCurrentLevelIndex(), 3);
    EXPECT_EQ(streak.GetMaxReachedLevel(), 4);
    EXPECT_FLOAT_EQ(streak.GetProgress(), 0.6f);
    EXPECT_EQ(streak.GetCurrentLevel(), 13);
    // Losing the streak sends the index back to 0 and raises the attempt to 2, while the highest
    // level reached survives.
    streak.LevelFail();
    streak.ResetProgress();
    EXPECT_EQ(streak.GetCurrentLevelIndex(), 0);
    EXPECT_EQ(streak.GetEventAttempt(), 2);
    EXPECT_EQ(streak.GetMaxReachedLevel(), 4);

    // Five wins move the index to 5, one past the list. The event is then finished whatever the
    // date, shown by asking with the minimum date, and the level number reads 0 instead of being
    // fetched out of range.
    for (int i = 0; i < 5; ++i) streak.LevelDone();
    EXPECT_TRUE(streak.IsFinished(meta::kEventMinDate));
    EXPECT_EQ(streak.GetCurrentLevel(), 0) << "past its list";

    streak.LevelList.pop_back();
    EXPECT_FALSE(streak.IsValid()) << "four numbers for five levels";
    // Zero levels and an empty list agree in size, yet the event is still invalid, and progress
    // gives 0 instead of dividing by zero.
    streak.LevelCount = 0;
    streak.LevelList.clear();
    EXPECT_FALSE(streak.IsValid()) << "no levels at all";
    EXPECT_EQ(streak.GetProgress(), 0.0f);

    meta::EventStrikeFive other = streak;
    streak.LevelCount = other.LevelCount = 3;
    // Each number of the calling event is looked for in the other list: 1 and 2 both occur in {2,
    // 1, 9}, and the 9 does not matter. In {2, 3, 9} the 1 is missing.
    streak.LevelList = {1, 2, 2};
    other.LevelList = {2, 1, 9};
    EXPECT_TRUE(streak.Equals(other)) << "order and repetitions do not count";
    other.LevelList = {2, 3, 9};
    EXPECT_FALSE(streak.Equals(other));
}

TEST(EventKindsTest, TheSeasonalStoryKeepsItsLastLevelAndItsEvidenceBounds) {
    meta::EventHalloween story;
    story.LevelList = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Index 8 is the last of nine levels. Winning it leaves the index in place, unlike the streak,
    // which moves past its list; the highest level reached still becomes 9.
    story.CurrentLevel = 8;
    story.LevelDone();
    EXPECT_EQ(story.GetCurrentLevelIndex(), 8);
    EXPECT_EQ(story.MaxReachedLevel, 9);
    // There are three evidence flags, so 3 and -1 are outside and must be ignored without growing
    // the list or throwing.
    story.SetEvidenceProgress(3);
    story.SetEvidenceProgress(-1);
    EXPECT_EQ(story.GetEvidenceProgress(), (std::vector<bool>{false, false, false}));
    story.SetEvidenceProgress(1);
    EXPECT_TRUE(story.GetEvidenceProgress()[1]);
    // An index beyond the nine levels reads as level 0, and Reset does not bring it back into
    // range.
    story.CurrentLevel = 20;
    EXPECT_EQ(story.GetCurrentLevel(), 0);
    story.Reset();
    EXPECT_EQ(story.GetEvidenceProgress(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(story.GetCurrentLevelIndex(), 20) << "the level stays";
    EXPECT_EQ(story.GetEventAttempt(), 0);
}

}  // namespace
