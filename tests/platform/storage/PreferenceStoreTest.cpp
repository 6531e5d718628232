/*
 * Tests a key-value store kept in an SQLite file. Writes are visible to reads at once but wait for
 * Save or the destructor to reach the file, and a Save commits its changes as one. Many tests
 * write in an inner block, then reopen the file to see what was really stored; the crash tests use
 * a forked child that ends without running the destructor. The rest cover number parsing, failed
 * saves, foreign files and databases that still need setting up.
 */
#include "platform/storage/PreferenceStore.h"

#include "Crash.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageError.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using platform::storage::PreferenceStore;
using platform::storage::StorageError;

class PreferenceStoreTest : public testing::Test {
protected:
    test_support::TempDir temp;
    std::filesystem::path file = temp.path() / "data" / "prefs.sqlite";
};

TEST_F(PreferenceStoreTest, ReadsSeeWritesAndSavedWritesSurviveReopening) {
    {
        PreferenceStore store(file);
        store.SetString("Profile", "{\"current_lvl\":\"3\"}");
        // An empty value still counts as present, unlike a deleted key.
        store.SetString("empty", "");
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        EXPECT_EQ(store.GetString("Profile"), "{\"current_lvl\":\"3\"}");
        EXPECT_TRUE(store.Has("empty"));
        EXPECT_FALSE(store.Has("gone"));
        EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
        EXPECT_TRUE(store.HasUnsavedChanges());
        store.Save();
        EXPECT_FALSE(store.HasUnsavedChanges());
        store.SetString("late", "saved by the destructor");
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("Profile"), "{\"current_lvl\":\"3\"}");
    EXPECT_TRUE(store.Has("empty"));
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_EQ(store.GetString("late"), "saved by the destructor");
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreDataNotSql) {
    // Differs from level_completed by one Cyrillic letter that looks like a Latin c, so the two
    // must stay separate keys.
    const std::string cyrillic = "level_\xD1\x81ompleted";
    const std::string sqlKey = "x'); DROP TABLE prefs; --";
    // The length 5 is given because the text holds a NUL; without it the string would be just "a".
    const std::string binary("a\0b\"'", 5);
    {
        PreferenceStore store(file);
        store.SetString(cyrillic, "cyrillic");
        store.SetString("level_completed", "latin");
        store.SetString(sqlKey, "' OR 1=1 --");
        store.SetString("binary", binary);
        store.Save();
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString(cyrillic), "cyrillic");
    EXPECT_EQ(store.GetString("level_completed"), "latin");
    EXPECT_EQ(store.GetString(sqlKey), "' OR 1=1 --");
    EXPECT_EQ(store.GetString("binary"), binary);
}

TEST_F(PreferenceStoreTest, NumbersAreTextAndUnreadableTextGivesTheFallback) {
    PreferenceStore store(file);
    store.SetInt("int", -42);
    store.SetFloat("float", 0.1f);
    EXPECT_EQ(store.GetString("int"), "-42");
    EXPECT_EQ(store.GetInt("int", 7), -42);
    EXPECT_EQ(store.GetFloat("float", 7.0f), 0.1f);
    struct Case {
        std::string text;
        int asInt;
        float asFloat;
    };
    // The whole text must be a number of the asked type. "1.5" is a float but no int, and " 3"
    // fails for its leading space. 99999999999 is beyond a 32-bit int, so GetInt gives the
    // fallback -1 instead of a clamped value, while GetFloat still holds it, rounded.
    const std::vector<Case> cases = {
        {"12", 12, 12.0f},        {"1.5", -1, 1.5f},       {"abc", -1, -1.0f},
        {"", -1, -1.0f},          {" 3", -1, -1.0f},       {"99999999999", -1, 99999999999.0f},
    };
    for (const auto& c : cases) {
        store.SetString("k", c.text);
        EXPECT_EQ(store.GetInt("k", -1), c.asInt) << c.text;
        EXPECT_EQ(store.GetFloat("k", -1.0f), c.asFloat) << c.text;
    }
    EXPECT_EQ(store.GetInt("missing", 5), 5);
}

TEST_F(PreferenceStoreTest, DeleteAllThenWritesCommitAsOne) {
    {
        PreferenceStore store(file);
        store.SetString("a", "1");
        store.SetString("b", "2");
        store.Save();
        // Reads must miss the old keys even before the Save. That Save must apply the clearing
        // ahead of "c", or the new key would be lost with the old ones.
        store.DeleteAll();
        store.SetString("c", "3");
        EXPECT_FALSE(store.Has("a"));
        store.Save();
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.Has("a"));
    EXPECT_FALSE(store.Has("b"));
    EXPECT_EQ(store.GetString("c"), "3");
}

TEST_F(PreferenceStoreTest, ACrashLosesNothingSavedAndNoPartOfASave) {
    for (int after : {1, 4, 9}) {
        SCOPED_TRACE(after);
        // Drops the previous round's store, whose batch number could otherwise satisfy the check
        // below.
        std::filesystem::remove_all(file.parent_path());
        bool killed = storage_test::RunAndKill(
            [&](const std::function<void()>& ready) {
                PreferenceStore store(file);
                // Has no end of its own, so the child is still saving when the kill comes. The 300
                // keys and "batch" carry one number per save, which makes a half-written save
                // visible.
                for (int batch = 1;; ++batch) {
                    for (int key = 0; key < 300; ++key) store.SetString("key" + std::to_string(key), std::to_string(batch));
                    store.SetInt("batch", batch);
                    store.Save();
                    ready();
                }
            },
            after);
        ASSERT_TRUE(killed);
        PreferenceStore store(file);
        int batch = store.GetInt("batch", 0);
        // The child goes on between its report and the kill, so the number may be higher. With
        // after = 4 it may have committed batch 5 and be partway through 6: then "batch" reads 5
        // and all 300 keys must read 5 as well.
        EXPECT_GE(batch, after);
        for (int key = 0; key < 300; ++key) ASSERT_EQ(store.GetString("key" + std::to_string(key)), std::to_string(batch));
    }
}

TEST_F(PreferenceStoreTest, WritesAfterTheLastSaveAreGoneAfterACrash) {
    storage_test::RunAndExit([&] {
        // A local object would save in its destructor when the block ends, and the unsaved writes
        // would reach the file.
        auto* store = new PreferenceStore(file);  // never destroyed: the process just ends
        store->SetString("saved", "1");
        store->Save();
        store->SetString("unsaved", "2");
        store->DeleteKey("saved");
    });
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("saved"), "1");
    EXPECT_FALSE(store.Has("unsaved"));
}

TEST_F(PreferenceStoreTest, AFailedSaveThrowsAndKeepsTheWritesForTheNextTry) {
    PreferenceStore store(file);
    store.SetString("a", "1");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock on a second connection, so the store cannot commit until the
    // ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        store.Save();
        ADD_FAILURE() << "saved while another writer held the lock";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
    }
    EXPECT_TRUE(store.HasUnsavedChanges());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No value is set again: the writes kept from the failed try must be enough.
    store.Save();
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("a"), "1");
}

TEST_F(PreferenceStoreTest, AFileThatIsNoStoreIsAnErrorAndStaysAsItWas) {
    std::filesystem::create_directories(file.parent_path());
    const std::string content = "not a database, but the player's file all the same\n";
    platform::storage::AtomicFile::Write(file, content);
    try {
        PreferenceStore store(file);
        ADD_FAILURE() << "opened";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
    }
    EXPECT_EQ(platform::storage::AtomicFile::ReadAll(file), content);
}


// A store from an earlier release may still journal by rollback, and a
// database may not hold the table yet: opening sets both, keeping the rows.
TEST_F(PreferenceStoreTest, AStoreNotYetInWalModeOrWithoutItsTableIsSetUpAndKeepsItsRows) {
    struct Case {
        const char* name;
        const char* setup;
        const char* kept;  // the value under "a", if any
    };
    // The first has the table with a row that must be kept. The second lacks both WAL and the
    // table. The third is already in WAL, so a store that looked at the journal mode alone would
    // miss the absent table.
    const Case cases[] = {
        {"rollback journal", "PRAGMA journal_mode=DELETE; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
                             "value TEXT NOT NULL) WITHOUT ROWID; INSERT INTO prefs VALUES ('a', '1');", "1"},
        {"no table yet", "PRAGMA journal_mode=DELETE; CREATE TABLE other (x);", nullptr},
        {"wal without the table", "PRAGMA journal_mode=WAL; CREATE TABLE other (x);", nullptr},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK) << c.name;
        ASSERT_EQ(sqlite3_exec(db, c.setup, nullptr, nullptr, nullptr), SQLITE_OK) << c.name;
        // Closed before the store opens, because SQLite needs the database to itself to switch it
        // to WAL.
        sqlite3_close(db);
        {
            PreferenceStore store(file);
            EXPECT_EQ(store.Has("a"), c.kept != nullptr) << c.name;
            if (c.kept != nullptr) EXPECT_EQ(store.GetString("a"), c.kept) << c.name;
            store.SetString("b", "2");
            store.Save();
        }
        // Bytes 18 and 19 of the header: 2 once the database journals by WAL.
        const std::string head = platform::storage::AtomicFile::ReadAll(file).substr(0, 20);
        EXPECT_EQ(head.substr(18, 2), std::string("\x02\x02", 2)) << c.name;
        PreferenceStore reopened(file);
        EXPECT_EQ(reopened.GetString("b"), "2") << c.name;
    }
}

}  // namespace
