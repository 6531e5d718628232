/*
 * Checks that a folder lock admits one holder, within a process and across processes, and that a
 * failure to take it carries the right kind: Busy, DiskFull or NoAccess. The lock lasts as long as
 * its object.
 */
#include "platform/storage/FolderLock.h"

#include "platform/storage/StorageError.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using platform::storage::FolderLock;
using platform::storage::StorageError;
using platform::storage::StorageFailure;

TEST(FolderLock, OneHolderAtATimeAndTheOneTurnedAwayLearnsWho) {
    test_support::TempDir temp;
    auto first = std::make_unique<FolderLock>(temp.path());
    try {
        FolderLock second(temp.path());
        ADD_FAILURE() << "locked twice";
    } catch (const StorageError& error) {
        EXPECT_EQ(error.Kind(), StorageFailure::Busy);
        EXPECT_THAT(error.what(), testing::HasSubstr(temp.path().string()));
        // The holder is this very process, so its own id must be in the message.
        EXPECT_THAT(error.what(), testing::HasSubstr("process " + std::to_string(::getpid())));
    }
    // Another process is turned away as well.
    pid_t child = fork();
    // The child answers by exit code: 0 if it got the lock, 3 for Busy, 4 for another kind. _exit
    // keeps it from running the remaining tests and the destructors of objects copied from the
    // parent.
    if (child == 0) {
        try {
            FolderLock other(temp.path());
            _exit(0);
        } catch (const StorageError& error) {
            _exit(error.Kind() == StorageFailure::Busy ? 3 : 4);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 3);

    first.reset();
    EXPECT_NO_THROW(FolderLock again(temp.path()));
}

TEST(FolderLock, AFullDiskShowsWhenTheLockIsTaken) {
    test_support::TempDir temp;
    // Writes to /dev/full fail with ENOSPC, so a lock file linked there acts like one on a full
    // disk.
    std::filesystem::create_symlink("/dev/full", temp.path() / FolderLock::FileName);
    try {
        FolderLock lock(temp.path());
        ADD_FAILURE() << "locked";
    } catch (const StorageError& error) {
        EXPECT_EQ(error.Kind(), StorageFailure::DiskFull) << error.what();
    }
}

TEST(FolderLock, AFolderThatCannotBeWrittenIsNoAccess) {
    test_support::TempDir temp;
    std::filesystem::path file = temp.path() / "file";
    { std::ofstream(file) << "x"; }
    try {
        // The path is a regular file, so no lock file can be made below it.
        FolderLock lock(file);
        ADD_FAILURE() << "locked";
    } catch (const StorageError& error) {
        EXPECT_EQ(error.Kind(), StorageFailure::NoAccess) << error.what();
    }
}

}  // namespace
