// The event files on the local content server: their keys, their failures,
// the loading pass and the seasonal-pack preload.
#include "tests/meta/events/EventWorld.h"

#include "meta/events/EventKinds.h"
#include "online/network/CacheJson.h"

namespace event_test {
namespace {

// Takes year, month and day in that order, while the files write the day first. Day(2025, 6, 20,
// 10) + 30min is the file's "20-06-2025 10:30".
core::DateTime Day(int y, unsigned m, unsigned d, int hours = 0) {
    return core::DateTime{std::chrono::sys_days{std::chrono::year{y} / m / d}} + std::chrono::hours(hours);
}

// Feeds event files to the event manager in two ways. Most tests put texts on the content server,
// call StartRun and step frames until the expected events appear, which covers listing, download
// and parsing together. Others hand a text straight to OnConfigurationLoaded or to a parser, which
// skips the download and makes many variants cheap to try. The manager, the profile and the log
// are shared within a test, so cases run in a loop see what earlier ones left behind.
class EventFilesTest : public EventWorld {};

TEST_F(EventFilesTest, TheLoadingPassReadsBothFilesIntoPlannedEvents) {
    // The first event relies on the helper's own values; the second overrides the start, the
    // duration and the reward fields. Its "is_custom_reward" is the text "TRUE" rather than a JSON
    // boolean, and it must still read as true.
    PutCollect(CollectFile(Event("keys1") + "," +
                           Event("keys2", "20-06-2025 10:30", 24,
                                 R"("target": "keys", "open_type": "Window", "is_custom_reward": "TRUE",
                                    "event_rewards": {"complete_reward": "done",
                                                      "consolation_reward": [{"progress": 5, "rewards": "small"}]})"),
                           R"(, "force_closed": ["old", "older"])"));
    PutStreak(StreakFile(Event("streak1", "01-06-2025", 240, R"("pack": "p")")));
    StartRun();
    ASSERT_TRUE(FramesUntil([&] { return events->GetAllEvents().size() == 3; }));
    // More frames after the third event has appeared, so the exact list checked next is a settled
    // one.
    Settle();
    EXPECT_EQ(AllIds(), (std::vector<std::string>{"keys1", "keys2", "streak1"}));

    // The file's kind decides the concrete class, and the manager hands events out through their
    // base, so the cast also checks that the collect file made collect events.
    auto* keys = dynamic_cast<meta::EventCollectItemOnLevel*>(Find("keys2"));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->EventState, meta::EEventState::Planned);
    EXPECT_EQ(keys->StartDate, Day(2025, 6, 20, 10) + 30min);
    EXPECT_EQ(keys->TimeDuration, 24h);
    EXPECT_EQ(keys->Coverage, 100);
    EXPECT_EQ(keys->MaxLevel, 100);
    EXPECT_EQ(keys->TargetCount, 20);
    EXPECT_EQ(keys->EventOpenType, meta::EEventOpenType::Window);
    ASSERT_NE(keys->GetSkin(), nullptr);
    EXPECT_EQ(keys->GetSkin()->NameSkin, "keys_skin");
    EXPECT_EQ(keys->GetPushReturnTitleId(), "t");
    ASSERT_EQ(keys->ProbabilityEvents.size(), 1u);
    EXPECT_FLOAT_EQ(keys->GetProbability(3), 2.5f);
    ASSERT_TRUE(keys->IsCustomReward());
    const auto reward = keys->GetCustomReward(false);
    EXPECT_EQ(reward.EventId, "keys2");
    ASSERT_EQ(reward.Items.size(), 2u) << "coins, then lives, of the \"current\" group";
    EXPECT_EQ(reward.Items[0].ChestItems.at(0).Count, 300);
    ASSERT_TRUE(reward.ConsolationItems);
    ASSERT_EQ(reward.ConsolationItems->size(), 1u);
    // The 5 is the "progress" of the consolation entry, which becomes the item limit of that
    // reward.
    EXPECT_EQ(reward.ConsolationItems->at(0).MaxItemCount, 5);

    auto* streak = dynamic_cast<meta::EventStrikeFive*>(Find("streak1"));
    ASSERT_NE(streak, nullptr);
    // The 0 in the level list is kept and counted, which gives LevelCount 3, and the event still
    // passes IsValid.
    EXPECT_EQ(streak->LevelList, (std::vector<int>{12, 13, 0}));
    EXPECT_EQ(streak->LevelCount, 3);
    EXPECT_TRUE(streak->IsValid());
    // Missing default rewards are logged but do not reject the event.
    EXPECT_TRUE(Logged("Events error, ParseStrikeFive rewards default == null"));
    EXPECT_TRUE(Logged("[ParseStrikeFive] 12 13 0"));

    // The ids under "force_closed" end up in the profile's black list, in the file's order.
    EXPECT_EQ(saves.profile.GetBlackListEvents(), (std::vector<std::string>{"old", "older"}));
    EXPECT_FALSE(events->GetCurrentConfigVersion().empty());
    EXPECT_EQ(Ids(meta::EventManager::Events(saves.profile.GetRunningEvents<meta::IEvent>())), AllIds())
        << "the list reaches the profile";
}

TEST_F(EventFilesTest, ValuesReadTheirDefaults) {
    // No reward group has this name, so the reward of event "c" must come from the fallback, the
    // first group with its 7 coins.
    economy.economy.Name = "unknown";
    PutCollect(R"({"version": "1", "common": {"player_level": {"min": 3}},
        "events": [{"id": "a", "coverage": "", "duration_h": 1, "start_date": "05-11-2025", "target": "keys"},
                   {"id": "b", "coverage": "x", "duration_h": 1, "start_date": "5-11-2024 9:00", "target": "keys"},
                   {"id": "c", "coverage": 0, "duration_h": 1, "start_date": "01-01-2026", "target": "keys",
                    "is_custom_reward": true, "event_rewards": {"complete_reward": "done"}}],
        "targets": [{"name": "keys", "skin": "keys_skin"}],
        "reward_groups": [{"group": "first", "rewards": [{"name": "done", "coins": 7}]}]})");
    // Only the collect file is listed, so the pass reports the other file as not found and still
    // reads this one.
    configs.names = {"events_collect"};
    StartRun();
    ASSERT_TRUE(FramesUntil([&] { return events->GetAllEvents().size() == 3; }));
    auto* a = dynamic_cast<meta::GenericEvent*>(Find("a"));
    auto* b = dynamic_cast<meta::GenericEvent*>(Find("b"));
    auto* c = dynamic_cast<meta::GenericEvent*>(Find("c"));
    EXPECT_EQ(a->Coverage, 100) << "empty text: offered to everyone";
    EXPECT_EQ(b->Coverage, 100);
    // A numeric 0 is a real value and stays 0; empty or unreadable text is what turns into 100.
    EXPECT_EQ(c->Coverage, 0);
    EXPECT_EQ(a->StartDate, Day(2025, 11, 5));
    // The text of "b" names a day in 2024, so a start after the first day of 2025 shows that the
    // written date was not used.
    EXPECT_GT(b->StartDate, Day(2025, 1, 1)) << "a malformed date starts the event at the moment of parsing";
    EXPECT_EQ(a->MinLevel, 3);
    EXPECT_EQ(a->MaxLevel, 0) << "no \"max\": never offered";
    EXPECT_TRUE(Logged("Id: coverage,Value: \"x\""));
    EXPECT_EQ(c->GetCustomReward(false).Items.at(0).ChestItems.at(0).Count, 7) << "the first group when none matches";
    EXPECT_TRUE(Logged("Events config not found in available configs list."));
}

// `count` copies of `element`, comma-separated, for the size bounds.
std::string Repeated(const std::string& element, std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += (i ? "," : "") + element;
    return list;
}

// A five-streak file of one event over pack "p" with these common values and levels.
std::string StreakWith(const std::string& common, const std::string& levels) {
    return R"({"common": {)" + common + R"(}, "events": [{"id": "s", "duration_h": 1, "pack": "p"}],
              "packs": [{"name": "p", "skin": "streak_skin", "levels": [)" + levels + "]}]}";
}

// A collect file of one event `id` with these player levels.
std::string CollectForPlayers(const std::string& levels, const std::string& id = "k") {
    return R"({"common": {"player_level": {)" + levels + R"(}},
              "events": [{"id": ")" + id + R"(", "duration_h": 1, "target": "t"}],
              "targets": [{"name": "t", "skin": "keys_skin"}]})";
}

TEST_F(EventFilesTest, ABrokenFileIsRejectedWholeAndClearsTheCache) {
    using meta::EventManager;
    const auto streak = meta::EEventType::StrikeFive;
    struct Case {
        std::string what;
        std::string text;
        // Defaults to the collect kind, so just the streak cases have to name theirs.
        meta::EEventType kind = meta::EEventType::CollectItemOnLevel;
    };
    // Each text breaks one rule. Skin names are matched by case, so "Keys_Skin" is not
    // "keys_skin". 9000 hours are 375 days, more than a year's 8760 hours. The surplus events last
    // 0 hours, so they do not overlap and their number is what gets refused. The size cases go one
    // entry past their bound, and a "levels_count" out of range is refused even though the pack
    // lists a single level.
    const std::vector<Case> broken = {
        {"not json", "{"},
        {"unknown target", CollectFile(Event("k1", "01-06-2025", 24, R"("target": "none")"))},
        {"unknown skin", R"({"events": [{"id": "k", "duration_h": 1, "target": "t"}],
                            "targets": [{"name": "t", "skin": "Keys_Skin"}]})"},
        {"reward missing", CollectFile(Event("k1", "01-06-2025", 24,
                                             R"("target": "keys", "is_custom_reward": true,
                                                "event_rewards": {"complete_reward": "nothing"})"))},
        {"consolation missing",
         CollectFile(Event("k1", "01-06-2025", 24,
                           R"("target": "keys", "is_custom_reward": true, "event_rewards": {"complete_reward": "done",
                              "consolation_reward": [{"progress": 1, "rewards": "nothing"}]})"))},
        {"custom reward without groups",
         R"({"events": [{"id": "k", "duration_h": 1, "target": "t", "is_custom_reward": true}],
             "targets": [{"name": "t", "skin": "keys_skin"}]})"},
        {"condition without blanks",
         R"({"events": [{"id": "k", "duration_h": 1, "target": "t"}],
             "targets": [{"name": "t", "skin": "keys_skin", "probablitity": [{"condition": "energy>=3"}]}]})"},
        {"duration beyond a year", CollectFile(Event("k1", "01-06-2025", 9000))},
        {"too many events",
         CollectFile(Repeated(Event("k", "01-06-2025", 0), EventManager::kMaxEventsPerFile + 1))},
        {"too many closed ids",
         CollectFile(Event("k1"), R"(, "force_closed": [)" +
                                      Repeated(R"("x")", EventManager::kMaxEntriesPerList + 1) + "]")},
        {"too many probabilities",
         R"({"events": [{"id": "k", "duration_h": 1, "target": "t"}],
             "targets": [{"name": "t", "skin": "keys_skin", "probablitity": [)" +
             Repeated(R"({"condition": "energy >= 3", "probability": 1})", EventManager::kMaxEntriesPerList + 1) +
             "]}]}"},
        {"too many levels",
         StreakWith(R"("levels_count": 5)", Repeated("1", EventManager::kMaxLevelsPerEvent + 1)), streak},
        {"levels_count below 0", StreakWith(R"("levels_count": -1)", "1"), streak},
        {"levels_count above the bound",
         StreakWith(R"("levels_count": )" + std::to_string(EventManager::kMaxLevelsPerEvent + 1), "1"), streak},
        {"player level below 0", CollectForPlayers(R"("min": -1, "max": 100)")},
        {"player level above the bound",
         CollectForPlayers(R"("min": 0, "max": )" + std::to_string(EventManager::kMaxPlayerLevel + 1))},
    };
    // With the streak file unlisted, "kept" is the sole event in the manager, and the loop can
    // compare against that one id.
    configs.names = {"events_collect"};
    PutCollect(CollectFile(Event("kept")));
    StartRun();
    ASSERT_TRUE(FramesUntil([&] { return Find("kept") != nullptr; }));
    for (const auto& [what, text, kind] : broken) {
        SCOPED_TRACE(what);
        // The log grows over the whole loop, so each case counts from its own starting point and
        // expects exactly one more rejection.
        const int before = CountLogged("Event config broken, clear local data. Exception:");
        events->OnConfigurationLoaded(text, kind);
        EXPECT_EQ(CountLogged("Event config broken, clear local data. Exception:"), before + 1);
        // The same list after every case means that no event of a refused file slipped in and that
        // the known event was not lost.
        EXPECT_EQ(AllIds(), (std::vector<std::string>{"kept"}));
    }
    // A rejection also drops the stored ETags. With a tag kept for a refused text, a server could
    // answer that nothing has changed and never send the body again.
    EXPECT_TRUE(saves.profile.GetETags<online::Cache>().empty());
}

// The counterpart of the broken-file test: the bounds are inclusive, so the exact maximum passes
// here where one more is refused there.
TEST_F(EventFilesTest, AFileAtItsBoundsIsRead) {
    using meta::EventManager;
    StartRun();
    const std::string levels = Repeated("1", EventManager::kMaxLevelsPerEvent);
    struct Case {
        std::string what;
        std::string text;
        meta::EEventType kind;
        // The event to look up once the text has been read.
        std::string id;
    };
    // The first case fills both the event list and the closed list to their limits. Its events
    // share one id and last 0 hours, so the overlap rule drops none of them. The second uses the
    // same number for "min" and "max", which makes a range of one level valid.
    const std::vector<Case> cases = {
        {"as many events as allowed",
         CollectFile(Repeated(Event("many", "01-07-2025", 0), EventManager::kMaxEventsPerFile),
                     R"(, "force_closed": [)" + Repeated(R"("x")", EventManager::kMaxEntriesPerList) + "]"),
         meta::EEventType::CollectItemOnLevel, "many"},
        {"the highest player level",
         CollectForPlayers(R"("min": )" + std::to_string(EventManager::kMaxPlayerLevel) + R"(, "max": )" +
                           std::to_string(EventManager::kMaxPlayerLevel),
                           "high"),
         meta::EEventType::CollectItemOnLevel, "high"},
        {"as many levels as allowed",
         StreakWith(R"("levels_count": )" + std::to_string(EventManager::kMaxLevelsPerEvent), levels),
         meta::EEventType::StrikeFive, "s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events->OnConfigurationLoaded(c.text, c.kind);
        // The log is not cleared between cases, so a refusal in one also fails those that follow.
        EXPECT_FALSE(Logged("Event config broken")) << "refused at the bound";
        EXPECT_NE(Find(c.id), nullptr);
    }
    auto* five = dynamic_cast<meta::EventStrikeFive*>(Find("s"));
    ASSERT_NE(five, nullptr);
    // The level list is stored in full, not cut short at the bound.
    EXPECT_EQ(five->LevelList.size(), EventManager::kMaxLevelsPerEvent);
}

TEST_F(EventFilesTest, TheDevelopmentFolderIsReadOnlyForItsOwnFiles) {
    test_support::TempDir assets;
    const fs::path folder = assets.path() / std::string(meta::EventManager::kProjectConfigFolder);
    fs::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the run reads it.
    std::ofstream(folder / "events_collect.json", std::ios::binary) << CollectFile(Event("local"));
    // A link in the folder that leads out of it is not followed.
    std::ofstream(assets.path() / "elsewhere.json", std::ios::binary)
        << StreakFile(Event("outside", "01-06-2025", 240, R"("pack": "p")"));
    // The link carries the very name the manager looks for, so only the place it leads to can keep
    // it from being read. It is then reported as a file that was not found.
    fs::create_symlink(assets.path() / "elsewhere.json", folder / "events_strike5.json");
    // The folder is used in the editor with the project setting turned on, so both are set before
    // the run starts.
    host().Application().isEditor = true;
    host().Application().streamingAssetsPath = assets.path();
    settings.UseProjectConfig = true;
    configs.loaded = false;  // nothing comes from the server in this mode
    StartRun();
    ASSERT_TRUE(FramesUntil([&] { return Find("local") != nullptr; }));
    // Gives an event from the linked file time to turn up before the list is compared.
    Settle();
    EXPECT_EQ(AllIds(), (std::vector<std::string>{"local"}));
    EXPECT_TRUE(Logged("[EventManager] Editor mode! Config not found on path: " + (folder / "events_strike5.json").string()));
}

TEST_F(EventFilesTest, OverlappingEventsOfOneFileAreDropped) {
    StartRun();
    struct Case {
        std::string first;
        std::string second;
        std::vector<std::string> kept;
    };
    // The check goes through the file in order and asks whether an event starts inside one kept
    // before it. In the second case "a" runs 216 hours, 9 days from 1 January, so a start on the
    // 5th falls inside it. In the third, "a" comes later in the file but starts before "b", so
    // both stay although their times cross. In the last, "a" lasts 0 hours and covers no moment,
    // not even its own start.
    const std::vector<Case> cases = {
        {Event("a", "01-01-2025", 48), Event("b", "01-01-2025", 24), {"a"}},
        {Event("a", "01-01-2025", 216), Event("b", "05-01-2025", 24), {"a"}},
        {Event("b", "05-01-2025", 24), Event("a", "01-01-2025", 216), {"b", "a"}},
        {Event("a", "01-01-2025", 0), Event("b", "01-01-2025", 24), {"a", "b"}},
    };
    for (const Case& c : cases) {
        const auto root = platform::json::Parse(CollectFile(c.first + "," + c.second), "test");
        // Calls the parser directly, so each case is judged on its own list and not on what the
        // manager already holds.
        EXPECT_EQ(Ids(events->ParseCollectItemOnLevel(root)), c.kept) << c.first << c.second;
    }
    EXPECT_TRUE(Logged("Config for Strike5 is not valid! Events overlap, event b skip!!!"));
    // An empty list still applies its version and black list.
    events->OnConfigurationLoaded(R"({"version": "9", "force_closed": ["x"], "events": []})",
                                  meta::EEventType::StrikeFive);
    EXPECT_EQ(events->GetCurrentConfigVersion(), "9");
    // The black list comes from this text alone, even though the file brought no event.
    EXPECT_EQ(saves.profile.GetBlackListEvents(), (std::vector<std::string>{"x"}));
    // The seasonal kind has no file.
    events->OnConfigurationLoaded("{}", meta::EEventType::Halloween);
    EXPECT_TRUE(Logged("Halloween config is not readable"));
}

TEST_F(EventFilesTest, AFailedOrUnlistedDownloadKeepsTheKnownEvents) {
    // Both names are listed but neither file is on the server, so the download itself is what
    // fails.
    configs.names = {"events_collect", "events_strike5"};
    StartRun();
    ASSERT_TRUE(WaitLogged("[EventManager] Event config not loaded. URL: " + urls.UrlGcdnPackServer + kVersion +
                           "/common/events_collect.json"));
    EXPECT_TRUE(events->GetAllEvents().empty());

    // The pass waits for the list of configurations.
    configs.loaded = false;
    PutCollect(CollectFile(Event("late")));
    events->DownloadConfig();
    // Twenty frames with the file already in place: the event stays away because the list of
    // configurations is not ready.
    Settle(20);
    EXPECT_EQ(Find("late"), nullptr);
    configs.loaded = true;
    // The waiting pass goes on by itself once the list is there; DownloadConfig is not called a
    // second time.
    ASSERT_TRUE(FramesUntil([&] { return Find("late") != nullptr; }));
}

TEST_F(EventFilesTest, TheSeasonalPreloadWaitsForThePackAndGivesUpWhenItsDownloadFails) {
    auto story = std::make_shared<meta::EventHalloween>();
    story->Id = "story";
    story->SkinName = "keys_skin";
    // The preload begins with the first level of this list, hence the request for 31 below.
    story->LevelList = {31, 32};
    story->EventState = meta::EEventState::Active;
    saves.profile.Set<bool>("event_version_1_0_reset", true);
    // The seasonal event has no file of its own, so it has to be in the profile before StartRun.
    saves.profile.SetRunningEvent(std::vector<std::shared_ptr<meta::IEvent>>{story});
    // With no files listed, the preload is the work left to watch.
    configs.names.clear();
    network.up = false;
    StartRun();
    EXPECT_TRUE(packs.requested.empty()) << "waits for the network";
    network.up = true;
    ASSERT_TRUE(FramesUntil([&] { return !packs.requested.empty(); }));
    EXPECT_EQ(packs.requested.front(), 31);
    EXPECT_TRUE(events->IsDownloadingData());
    // Marking level 31 alone is enough for the preload to end, although 32 is in the event's list
    // too.
    packs.loaded.insert(31);
    ASSERT_TRUE(WaitLogged("[EventManager] Preload data for Halloween ended"));
    EXPECT_FALSE(events->IsDownloadingData());

    // The next pass: the download of level 31's pack ends without it.
    packs.loaded.clear();
    packs.requested.clear();
    events->DownloadConfig();
    ASSERT_TRUE(FramesUntil([&] { return !packs.requested.empty(); }));
    // Level 31 is still not among the loaded packs when this signal arrives, which the preload
    // takes as a failure instead of waiting on.
    bus.Fire(online::LoadedLevelPackSignal{1, 0});
    ASSERT_TRUE(WaitLogged("Preload data for level 31 Halloween failed"));
    EXPECT_FALSE(events->IsDownloadingData()) << "a failed download does not hold the flag for the run";
}

}  // namespace
}  // namespace event_test
