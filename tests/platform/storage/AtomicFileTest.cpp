#include "platform/storage/AtomicFile.h"

#include "Crash.h"
#include "platform/storage/StorageError.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

using platform::storage::AtomicFile;
using platform::storage::StorageError;

std::size_t EntriesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(AtomicFile, WritesAnyBytesCreatesFoldersAndLeavesNoTemporaryFile) {
    test_support::TempDir temp;
    auto path = temp.path() / "cfg" / "deep" / "patch.json";
    const std::string bytes("\x1F\x8B\0\xFFtext", 8);
    AtomicFile::Write(path, bytes);
    EXPECT_EQ(AtomicFile::ReadAll(path), bytes);
    AtomicFile::Write(path, "");
    EXPECT_EQ(AtomicFile::ReadAll(path), "");
    EXPECT_EQ(EntriesIn(path.parent_path()), 1u);
}

TEST(AtomicFile, ReplacingAFileKeepsItsMode) {
    test_support::TempDir temp;
    auto path = temp.path() / "secret.txt";
    AtomicFile::Write(path, "one");
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    AtomicFile::Write(path, "two");
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(AtomicFile::ReadAll(path), "two");
}

TEST(AtomicFile, FailuresNameTheFileAndLeaveNothingBehind) {
    test_support::TempDir temp;
    auto folderTarget = temp.path() / "taken";
    std::filesystem::create_directories(folderTarget / "inside");
    try {
        AtomicFile::Write(folderTarget, "x");
        ADD_FAILURE() << "wrote over a folder";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(folderTarget.string()));
    }
    EXPECT_TRUE(std::filesystem::is_directory(folderTarget / "inside"));
    EXPECT_EQ(EntriesIn(temp.path()), 1u);
    EXPECT_THAT([&] { AtomicFile::ReadAll(temp.path() / "none.json"); },
                testing::ThrowsMessage<StorageError>(testing::HasSubstr("none.json")));
}

TEST(AtomicFile, ACrashLeavesTheOldContentOrTheNewNeverAMix) {
    const std::size_t size = 4 << 20;
    for (int after : {1, 2, 5}) {
        SCOPED_TRACE(after);
        test_support::TempDir temp;
        auto path = temp.path() / "save.dat";
        bool killed = storage_test::RunAndKill(
            [&](const std::function<void()>& ready) {
                for (int round = 0;; ++round) {
                    AtomicFile::Write(path, std::string(size, round % 2 ? 'B' : 'A'));
                    ready();
                }
            },
            after);
        ASSERT_TRUE(killed);
        std::string content = AtomicFile::ReadAll(path);
        ASSERT_EQ(content.size(), size);
        EXPECT_TRUE(content.find_first_not_of(content.front()) == std::string::npos);
    }
}

}  // namespace
