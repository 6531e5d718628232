// The pipeline's files: the state file and the event files read back (with
// unknown and missing members), written through a temporary name, damaged
// ones set aside; only identifier names are touched; the capacity rule.
#include "analytics/publisher/custom/AnalyticsStateManager.h"
#include "analytics/publisher/custom/EventQueue.h"
#include "analytics/publisher/custom/PipelineJson.h"
#include "tests/analytics/publisher/custom/PipelineRig.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace pipeline_test;
namespace fs = std::filesystem;

// Checks how the pipeline keeps its state file and its cache of one file per event, and how the
// in-memory queue behaves on top of them. Several managers are opened in turn on the same data
// folder, so a later one shows what an earlier one left on disk. Other files are written by hand
// to supply sparse, damaged or oversized input. Read failures are collected by the rig instead of
// being thrown, so tests clear that list before a step whose failures they count.
class AnalyticsStateManagerTest : public test_support::HostFixture {
protected:
    fs::path Root() const { return dataPath() / "Analytics"; }
    // Creates the parent folders first, since a file stream does not. Binary mode keeps the bytes
    // exactly as given, and the temporary stream closes at the end of the statement, so a manager
    // opened next sees the complete file.
    void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string and not as an error.
    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Subfolders are not counted, and the folder must exist, or the directory iterator throws.
    int CountFiles(const fs::path& folder) {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(folder)) n += entry.is_regular_file();
        return n;
    }
    // Each call stands for a new start on the same folder: apart from the settings and the clock,
    // the files are all that links one manager to the next.
    std::unique_ptr<AnalyticsStateManager> Manager() {
        return std::make_unique<AnalyticsStateManager>(settings, dataPath(), rig.Clock());
    }

    PipelineRig rig{*this};
    CustomAnalyticsSettings settings = rig.MakeSettings(nullptr);
};

TEST_F(AnalyticsStateManagerTest, TheStateFileReadsBackAndIgnoresUnknownAndMissingMembers) {
    {
        // The block ends this manager before the file is examined, so the checks below rest on
        // what the save wrote.
        auto manager = Manager();
        auto& state = manager->PersistentState();
        state.UserId = "0f8fad5b-d9cb-469f-a165-70867728950e";
        state.PermanentUserProperties["facebook_id"] = "fb-1";
        state.IsUserIdDirty = true;
        state.LastTrackedVersion = "1.2";
        state.LastSessionId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
        state.LastSessionIndex = 4;
        manager->SavePersistentState();
    }
    const std::string text = Read(Root() / "state.json");
    // EF BB BF is the UTF-8 byte order mark; the text has to begin directly with the brace.
    // Members without a value are written as null and not left out.
    EXPECT_EQ(text.find("\xEF\xBB\xBF"), std::string::npos);
    EXPECT_EQ(text.find("{\"FirstSeen\":\"2026-05-01T00:00:00Z\",\"UserId\":\"0f8fad5b"), 0u) << text;
    EXPECT_NE(text.find("\"StartVersion\":null"), std::string::npos);
    EXPECT_FALSE(fs::exists(Root() / "state.json.tmp"));

    auto again = Manager();
    EXPECT_EQ(again->PersistentState().UserId, "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(again->PersistentState().LastSessionIndex, 4);
    EXPECT_EQ(again->RuntimeState().UserIdRevision, 1) << "a loaded dirty marker bumps the revision";

    // Members in another order, one unknown, most missing.
    Write(Root() / "state.json",
          R"({"LastSessionIndex":7,"Extra":{"x":1},"FirstSeen":"2025-01-02T03:04:05.1234567Z","UserId":null})");
    auto other = Manager();
    EXPECT_EQ(other->PersistentState().LastSessionIndex, 7);
    // The file holds seven fractional digits and the formatted time shows three, so .1234567 comes
    // out as .123.
    EXPECT_EQ(Json::FormatTime(other->PersistentState().FirstSeen, true), "2025-01-02T03:04:05.123Z");
    EXPECT_FALSE(other->PersistentState().IsUserIdDirty);
    EXPECT_TRUE(other->PersistentState().LastSessionId.empty());
    // This file has no dirty marker, so the revision stays at 0, in contrast to the 1 above.
    EXPECT_EQ(other->RuntimeState().UserIdRevision, 0);
}

TEST_F(AnalyticsStateManagerTest, AStateThatCannotBeReadIsSetAsideAndANewRecordServes) {
    // Three kinds of damage: valid JSON that is not an object, an object cut off before its
    // closing brace, and a complete object with text where a number belongs.
    for (const std::string damaged : {std::string("null"), std::string("{\"LastSessionIndex\":\"x\""),
                                      std::string("{\"LastSessionIndex\":\"seven\"}")}) {
        SCOPED_TRACE(damaged);
        rig.exceptions.clear();
        Write(Root() / "state.json", damaged);
        auto manager = Manager();
        EXPECT_EQ(manager->PersistentState().LastSessionIndex, 0);
        EXPECT_EQ(manager->PersistentState().FirstSeen, rig.Now());
        // From the second pass on, a .damaged file from the pass before is already there; matching
        // the current text shows that it was replaced.
        EXPECT_EQ(Read(Root() / "state.json.damaged"), damaged) << "kept for a look, never lost";
        EXPECT_FALSE(fs::exists(Root() / "state.json"));
        EXPECT_EQ(rig.exceptions.size(), 1u);
        // The damaged file has been moved away, so the usual name is free and the new record can
        // be saved and loaded normally.
        manager->PersistentState().LastSessionIndex = 2;
        manager->SavePersistentState();
        EXPECT_EQ(Manager()->PersistentState().LastSessionIndex, 2);
    }
}

TEST_F(AnalyticsStateManagerTest, EventFilesReadBackAndOnlyIdentifierNamesAreTouched) {
    auto manager = Manager();
    AnalyticsEventState event;
    event.Id = "9b2e3a4c-1d5f-4e6a-8b7c-0d1e2f3a4b5c";
    event.EventName = "level_won";
    event.SessionId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    event.EventTime = rig.Now() + std::chrono::milliseconds(250);
    event.LastRequestTime = event.EventTime;
    event.EventProperties = {{"level", "3"}};
    event.UserProperties = {{"store", "google"}};
    event.RetryCount = 2;
    ASSERT_TRUE(manager->SaveEvent(event.Id, event));
    const std::string text = Read(Root() / "Cache" / event.Id);
    // The 250 ms set above are written as .25, without a trailing zero.
    EXPECT_NE(text.find("\"EventTime\":\"2026-05-01T00:00:00.25+00:00\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"UserId\":null"), std::string::npos);

    auto loaded = manager->LoadEvent(event.Id);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->EventName, "level_won");
    EXPECT_EQ(loaded->EventTime, event.EventTime);
    EXPECT_EQ(loaded->RetryCount, 2);
    EXPECT_EQ(loaded->EventProperties, event.EventProperties);

    // Unknown and missing members; an offset other than zero.
    const std::string sparse = "3c1e2a4b-5d6f-4a7b-8c9d-0e1f2a3b4c5d";
    // 02:00 at offset +02:00 is midnight UTC, which is the rig's current time. The text has no id,
    // so the loaded event takes it from the file name.
    Write(Root() / "Cache" / sparse, R"({"Future":1,"EventName":"x","EventTime":"2026-05-01T02:00:00+02:00"})");
    auto partial = manager->LoadEvent(sparse);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->Id, sparse);
    EXPECT_EQ(partial->EventTime, rig.Now());
    EXPECT_EQ(partial->RetryCount, 0);

    // Neither name has the form of an identifier. Of the five files in the cache, the listing
    // therefore counts three: the saved event, the sparse one and the big one.
    Write(Root() / "Cache" / "notes.txt", "{}");
    Write(Root() / "Cache" / "0000", "{}");
    const std::string big = "1c1e2a4b-5d6f-4a7b-8c9d-0e1f2a3b4c5d";
    // 300 KiB is over the 256 KiB limit. Listing goes by name, so the file is still counted there
    // and fails only when it is loaded.
    Write(Root() / "Cache" / big, std::string(300 * 1024, ' '));
    auto ids = manager->GetPersistedEvents();
    EXPECT_EQ(ids.size(), 3u);
    rig.exceptions.clear();
    EXPECT_FALSE(manager->LoadEvent(big));
    ASSERT_EQ(rig.exceptions.size(), 1u);
    EXPECT_NE(rig.exceptions[0].find("256 KiB"), std::string::npos);
    manager->DeleteEvent("notes.txt");
    // Joined to the cache folder, this name would lead one level up to the state file; like
    // notes.txt it is not an identifier.
    manager->DeleteEvent("../state.json");
    EXPECT_TRUE(fs::exists(Root() / "Cache" / "notes.txt"));
}

TEST_F(AnalyticsStateManagerTest, TheCapacityRuleRemovesTheOldestFilesAtTheLimit) {
    // With 1999 files the new event is number 2000 and nothing is removed. With 2000 the rule
    // takes away 51 first, leaving 1949, and the new event makes 1950.
    for (int files : {1999, 2000}) {
        SCOPED_TRACE(files);
        fs::remove_all(Root());
        std::vector<std::string> made;
        for (int i = 0; i < files; ++i) {
            char id[40];
            // The fixed-width hex numbers rise with i, so the order of the names agrees with the
            // order of writing.
            std::snprintf(id, sizeof id, "%08x-0000-4000-8000-000000000000", 0x10000000u + static_cast<unsigned>(i));
            Write(Root() / "Cache" / id, "{}");
            made.push_back(id);
        }
        rig.exceptions.clear();
        auto manager = Manager();
        AnalyticsEventState event;
        event.Id = "aaaaaaaa-0000-4000-8000-000000000000";
        ASSERT_TRUE(manager->SaveEvent(event.Id, event));
        if (files == 1999) {
            EXPECT_EQ(CountFiles(Root() / "Cache"), 2000);
            EXPECT_TRUE(rig.exceptions.empty());
            continue;
        }
        EXPECT_EQ(CountFiles(Root() / "Cache"), 1950);
        EXPECT_EQ(rig.CountExceptions("QueueOverflowException"), 1);
        EXPECT_TRUE(rig.Logged("QueueSizeHardLimit reached (2000 events stored), should remove 51 outdated events"));
        // The first written go first.
        EXPECT_FALSE(fs::exists(Root() / "Cache" / made[0]));
        // Indices 0 to 50 are the 51 files removed, so 51 is the first survivor.
        EXPECT_FALSE(fs::exists(Root() / "Cache" / made[50]));
        EXPECT_TRUE(fs::exists(Root() / "Cache" / made[51]));
        EXPECT_TRUE(fs::exists(Root() / "Cache" / event.Id));
    }
}

TEST_F(AnalyticsStateManagerTest, TheQueueKeepsAtMostTheHardLimitInMemory) {
    auto manager = Manager();
    EventQueue queue(settings, *manager);
    AnalyticsEventState first;
    first.Id = "00000001-0000-4000-8000-000000000000";
    // An hour older than the others and first into the queue, so it is the oldest by either
    // measure.
    first.EventTime = rig.Now() - std::chrono::hours(1);
    queue.Enqueue(first);
    // Starts at 1 because one event is already queued: 1999 more reach the limit of 2000 exactly,
    // which does not yet count as an overflow.
    for (int i = 1; i < settings.QueueSizeHardLimit; ++i) {
        AnalyticsEventState event;
        char id[40];
        std::snprintf(id, sizeof id, "%08x-0000-4000-8000-000000000000", 0x10000000u + static_cast<unsigned>(i));
        event.Id = id;
        event.EventTime = rig.Now();
        queue.Enqueue(event);
    }
    EXPECT_EQ(queue.TotalSize(), 2000);
    EXPECT_TRUE(rig.exceptions.empty());
    // One event over the limit pushes out one, so the size stays at 2000; the files, by contrast,
    // are cut back by a whole batch.
    queue.Enqueue("level_won", "7c9e6679-7425-40de-944b-e07fc1f90ae7", std::nullopt, {}, {});
    EXPECT_EQ(queue.TotalSize(), 2000);
    EXPECT_EQ(queue.Lookup(first.Id), nullptr) << "the oldest goes";
    EXPECT_EQ(rig.CountExceptions("QueueOverflowException"), 1);
}

}  // namespace
