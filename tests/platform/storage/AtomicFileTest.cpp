/*
 * Checks file replacement on a real temporary folder by reading contents back, counting folder
 * entries to find leftovers and comparing permission bits. Two tests run endless write loops
 * through RunAndKill and then inspect what the interrupted process left on disk, and another
 * records which folders were flushed. The last one plants files with names close to the
 * temporary-file pattern to pin down what the cleanup may delete.
 */
#include "platform/storage/AtomicFile.h"

#include "Crash.h"
#include "SyncRecorder.h"
#include "platform/storage/StorageError.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::storage::AtomicFile;
using platform::storage::StorageError;

// Counts direct children only, including names that start with a dot, so a leftover temporary file
// would raise the result.
std::size_t EntriesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // The mask drops the file-type bits and keeps the permission, setuid, setgid and sticky bits.
    return info.st_mode & 07777;
}

TEST(AtomicFile, WritesAnyBytesCreatesFoldersAndLeavesNoTemporaryFile) {
    test_support::TempDir temp;
    auto path = temp.path() / "cfg" / "deep" / "patch.json";
    // The explicit length is needed because the data contains a zero byte, where construction from
    // a plain literal would stop after two bytes.
    const std::string bytes("\x1F\x8B\0\xFFtext", 8);
    AtomicFile::Write(path, bytes);
    EXPECT_EQ(AtomicFile::ReadAll(path), bytes);
    // Empty content is a valid write and must replace the eight bytes, not leave the file as it
    // was.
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
    // The target is a folder with something in it, so a file cannot be put in its place.
    std::filesystem::create_directories(folderTarget / "inside");
    try {
        AtomicFile::Write(folderTarget, "x");
        ADD_FAILURE() << "wrote over a folder";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(folderTarget.string()));
    }
    EXPECT_TRUE(std::filesystem::is_directory(folderTarget / "inside"));
    // The one entry is the folder itself, so the failed write left no temporary file beside it.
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
                    // Rounds alternate between all A and all B at the same size, so a mix of two
                    // writes would show as two different letters.
                    AtomicFile::Write(path, std::string(size, round % 2 ? 'B' : 'A'));
                    ready();
                }
            },
            after);
        ASSERT_TRUE(killed);
        std::string content = AtomicFile::ReadAll(path);
        // Must be a fatal check: front() below needs content that is not empty.
        ASSERT_EQ(content.size(), size);
        EXPECT_TRUE(content.find_first_not_of(content.front()) == std::string::npos);
    }
}

TEST(AtomicFile, NewFoldersAreFlushedInTheirParents) {
    test_support::TempDir temp;
    // Resolves symbolic links in the temporary path, since the recorded folders are compared by
    // exact path.
    const auto root = std::filesystem::canonical(temp.path());
    storage_test::SyncRecorder recorder;
    AtomicFile::Write(root / "a" / "b" / "file.json", "{}");
    const auto flushed = recorder.Flushed();
    // Each new name is an entry in its parent: a in the root, b in a, and the file in b.
    for (const auto& folder : {root, root / "a", root / "a" / "b"}) {
        EXPECT_NE(std::find(flushed.begin(), flushed.end(), folder), flushed.end()) << folder;
    }
}

// A write that dies midway leaves its temporary file; the next start clears
// those of other processes, and nothing else.
TEST(AtomicFile, TemporaryFilesOfDeadWritesAreClearedAtTheNextStart) {
    test_support::TempDir temp;
    const auto folder = temp.path() / "data";
    // Killed while writing its second copy.
    bool killed = storage_test::RunAndKill(
        [&](const std::function<void()>& ready) {
            for (;;) {
                // At 32 MiB a write takes long enough for the kill to land in the middle of it.
                AtomicFile::Write(folder / "cache" / "bundle.bin", std::string(32 << 20, 'x'));
                ready();
            }
        },
        1);
    ASSERT_TRUE(killed);
    AtomicFile::Write(folder / ".log.txt.tmp-4242-0", "stale");
    AtomicFile::Write(folder / "cache" / ".bundle.bin.tmp-4243-7", "stale");
    // Carries the running process's own id, so it could belong to a write still in progress and
    // has to stay.
    const std::string own = ".mine.tmp-" + std::to_string(::getpid()) + "-9";
    // Near misses of the pattern: no leading dot, no numbers, an empty last number, no file name
    // before the suffix, and the own process id.
    const std::vector<std::string> kept = {"log.txt", ".log.txt.tmp", ".x.tmp-12-", ".tmp-1-2", own};
    for (const auto& name : kept) AtomicFile::Write(folder / name, "keep");
    AtomicFile::Write(folder / "cache" / "bundle.bin", "done");

    AtomicFile::RemoveStaleTemporaries(folder);

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so both lists are sorted before they are compared.
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    expected.push_back("bundle.bin");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

}  // namespace
