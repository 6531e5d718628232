/*
 * Checks how relative names become paths below a folder, which names are refused, and when the
 * folder is made on disk. The first two tests need no real folders, while the last one works in a
 * temporary directory.
 */
#include "platform/storage/DataFolder.h"

#include "platform/storage/StorageError.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::storage::DataFolder;
using platform::storage::StorageError;

TEST(DataFolder, ResolvesNamesInsideTheFolder) {
    DataFolder folder("/data/game/", "/app/content");
    EXPECT_EQ(folder.PersistentPath(), "/data/game");
    struct Case {
        std::string relative;
        std::string expected;
    };
    // Dot segments and doubled slashes are folded away, and ".." is accepted while it stays
    // inside: cfg/../b.json goes down one level and up one. In ..b and c.. the dots are just part
    // of the name.
    const std::vector<Case> cases = {
        {"prefs.sqlite", "/data/game/prefs.sqlite"},
        {"cfg/patch_level.json", "/data/game/cfg/patch_level.json"},
        {"./cfg//a.json", "/data/game/cfg/a.json"},
        {"cfg/../b.json", "/data/game/b.json"},
        {"..b/c..", "/data/game/..b/c.."},
    };
    for (const auto& c : cases) EXPECT_EQ(folder.Resolve(c.relative), c.expected) << c.relative;
    EXPECT_EQ(folder.ResolveAppData("settings/a.json"), "/app/content/settings/a.json");
}

TEST(DataFolder, RefusesNamesThatLeaveTheFolder) {
    DataFolder folder("/data/game", "/app/content");
    struct Case {
        std::string relative;
        std::string message;
    };
    // cfg/../../x goes down one and up two, so it leaves. ../game/x would land back in /data/game
    // but is refused all the same. The NUL case gives its length, 3, or the string would end at
    // the NUL.
    const std::vector<Case> cases = {
        {"", "empty"},
        {"/etc/passwd", "\"/etc/passwd\" is absolute"},
        {"..", "\"..\" escapes the folder"},
        {"../game/x", "escapes the folder"},
        {"cfg/../../x", "escapes the folder"},
        {"cfg/..", "names the folder itself"},
        {".", "names the folder itself"},
        {std::string("a\0b", 3), "NUL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        try {
            folder.Resolve(c.relative);
            ADD_FAILURE() << "accepted";
        } catch (const StorageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.message));
        }
        EXPECT_THROW(folder.ResolveAppData(c.relative), StorageError);
    }
}

TEST(DataFolder, CreatesThePersistentFolderOnDemand) {
    test_support::TempDir temp;
    DataFolder folder(temp.path() / "a" / "b", temp.path());
    // The constructor alone makes nothing; EnsurePersistent then makes both missing levels.
    EXPECT_FALSE(std::filesystem::exists(folder.PersistentPath()));
    EXPECT_EQ(folder.EnsurePersistent(), temp.path() / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(folder.PersistentPath()));
}

}  // namespace
