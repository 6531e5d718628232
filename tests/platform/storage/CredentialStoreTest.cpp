/*
 * Checks that secrets survive closing and reopening a store, that the folder and file are closed
 * to other users, and that a delete removes the bytes themselves. The tests use a folder below a
 * temporary directory and leave it to the store to create it.
 */
#include "platform/storage/CredentialStore.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageError.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

using platform::storage::CredentialStore;

mode_t PermissionsOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // Drops the file type bits, so a folder with mode 0700 compares equal to 0700.
    return info.st_mode & 07777;
}

// umask 0 for the test, so only the store itself can narrow the modes.
class CredentialStoreTest : public testing::Test {
protected:
    void SetUp() override { _previous = ::umask(0); }
    void TearDown() override { ::umask(_previous); }

    test_support::TempDir temp;
    // Initialised from temp, so it must be declared after it.
    std::filesystem::path folder = temp.path() / "credentials";

private:
    mode_t _previous = 0;
};

TEST_F(CredentialStoreTest, PutGetAndDeleteSecretsThatOutliveTheStore) {
    {
        CredentialStore store(folder);
        store.Put("user_password", "first");
        // Replaces the first value; the bytes outside ASCII must come back unchanged.
        store.Put("user_password", "s3cr\xC3\xA9t");
        store.Put("fb_access_token/Profile.dat", "token");
        store.Delete("fb_access_token/Profile.dat");
        store.Delete("never stored");
        EXPECT_THROW(store.Put("", "x"), platform::storage::StorageError);
    }
    CredentialStore store(folder);
    EXPECT_EQ(store.Get("user_password"), "s3cr\xC3\xA9t");
    EXPECT_EQ(store.Get("fb_access_token/Profile.dat"), std::nullopt);
    EXPECT_EQ(store.Get("missing"), std::nullopt);
}

TEST_F(CredentialStoreTest, OnlyTheUserMayReadTheFolderAndTheFile) {
    {
        CredentialStore store(folder);
        store.Put("user_password", "secret");
        EXPECT_EQ(PermissionsOf(folder), 0700u);
        EXPECT_EQ(PermissionsOf(store.File()), 0600u);
    }
    // Widens both modes while no store is open; opening must narrow them again and keep the
    // secret.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod((folder / CredentialStore::FileName).c_str(), 0644), 0);
    CredentialStore store(folder);
    EXPECT_EQ(PermissionsOf(folder), 0700u);
    EXPECT_EQ(PermissionsOf(store.File()), 0600u);
    EXPECT_EQ(store.Get("user_password"), "secret");
}

TEST_F(CredentialStoreTest, ADeletedSecretIsGoneFromTheFile) {
    const std::string secret = "correct-horse-battery-staple-0123456789";
    CredentialStore store(folder);
    store.Put("user_password", secret);
    // Shows that the search can find the secret, which gives the check after Delete its meaning.
    EXPECT_NE(platform::storage::AtomicFile::ReadAll(store.File()).find(secret), std::string::npos);
    store.Delete("user_password");
    EXPECT_EQ(platform::storage::AtomicFile::ReadAll(store.File()).find(secret), std::string::npos);
}

}  // namespace
