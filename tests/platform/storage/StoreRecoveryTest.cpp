// Store files that are no readable database are kept aside and replaced by
// fresh stores; failures carry a kind the program can word advice from.

#include "platform/storage/CredentialStore.h"
#include "platform/storage/DamagedStore.h"
#include "platform/storage/PreferenceStore.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageError.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <string>

namespace {

using platform::storage::AtomicFile;
using platform::storage::StorageError;
using platform::storage::StorageFailure;
namespace fs = std::filesystem;

// The damaged forms a store file is found in.
struct Damage {
    const char* name;
    // Returns the damaged bytes and leaves writing them to the caller; a form may use the path to
    // build a real store first.
    std::string (*make)(const fs::path& file);
};

std::string TextFile(const fs::path&) { return "a note the player saved here\n"; }

std::string RandomBytes(const fs::path&) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(8192, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A real store cut to a third of its pages, as a full disk or a copy cut short leaves it.
std::string Truncated(const fs::path& file) {
    {
        platform::storage::PreferenceStore store(file);
        // 400 values of 200 bytes make 80000 bytes, enough pages that a third of the file keeps
        // its valid start but lacks much of its content.
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        store.Save();
    }
    // Read after the store has closed, since SQLite folds the WAL journal back into the main file
    // when the last connection closes.
    std::string bytes = AtomicFile::ReadAll(file);
    bytes.resize(bytes.size() / 3);
    return bytes;
}

const Damage kDamages[] = {{"TextFile", TextFile}, {"RandomBytes", RandomBytes}, {"Truncated", Truncated}};

std::size_t Lines(const test_support::LogRecorder& log, const std::string& text) {
    std::size_t count = 0;
    // Adds 1 for an entry that holds the text, however often it occurs in it.
    for (const auto& entry : log.entries) count += entry.message.find(text) != std::string::npos;
    return count;
}

class DamagedStore : public testing::TestWithParam<Damage> {
protected:
    test_support::TempDir temp;
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    // Built from log, so it must stay declared below it.
    platform::log::ScopedLogHandler scope{log};
};

TEST_P(DamagedStore, APreferenceStoreIsKeptAsideAndStartedAfresh) {
    const fs::path file = temp.path() / "prefs.sqlite";
    const std::string damaged = GetParam().make(file);
    AtomicFile::Write(file, damaged);

    try {
        // The plain constructor just reports the damage. The file must still be there unchanged
        // for OpenOrStartFresh to set aside.
        platform::storage::PreferenceStore store(file);
        ADD_FAILURE() << "opened";
    } catch (const StorageError& error) {
        EXPECT_EQ(error.Kind(), StorageFailure::NotADatabase) << error.what();
    }
    auto store = platform::storage::PreferenceStore::OpenOrStartFresh(file);
    store->SetString("fresh", "1");
    store->Save();

    const fs::path kept = temp.path() / "prefs.sqlite.damaged-1";
    EXPECT_EQ(AtomicFile::ReadAll(kept), damaged);
    // Setting the file aside must be logged once, with the path where the copy can be found.
    EXPECT_EQ(Lines(*log, kept.string()), 1u);
    // Closes the store before its file is opened anew and then overwritten.
    store.reset();
    EXPECT_EQ(platform::storage::PreferenceStore(file).GetString("fresh"), "1");

    // A second damage keeps the first copy.
    AtomicFile::Write(file, "damaged again");
    // The returned store is dropped at once, as the copies are what counts here: -1 is taken, so
    // this one becomes -2.
    platform::storage::PreferenceStore::OpenOrStartFresh(file);
    EXPECT_EQ(AtomicFile::ReadAll(kept), damaged);
    EXPECT_EQ(AtomicFile::ReadAll(temp.path() / "prefs.sqlite.damaged-2"), "damaged again");
}

TEST_P(DamagedStore, ACredentialStoreIsKeptAsideInItsOwnFolder) {
    const fs::path folder = temp.path() / "credentials";
    const fs::path file = folder / "credentials.sqlite";
    fs::create_directories(folder);
    const std::string damaged = GetParam().make(file);
    AtomicFile::Write(file, damaged);

    auto store = platform::storage::CredentialStore::OpenOrStartFresh(folder);
    store->Put("user_password", "pw");
    EXPECT_EQ(store->Get("user_password"), "pw");
    // The copy lies next to the store, so the old file does not leave the credentials folder.
    const fs::path kept = folder / "credentials.sqlite.damaged-1";
    EXPECT_EQ(AtomicFile::ReadAll(kept), damaged);
    EXPECT_EQ(Lines(*log, kept.string()), 1u);
}

// googletest makes these names part of the test names, so a Damage name may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, DamagedStore, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A fresh store at the old name must not pick up the damaged one's journal.
TEST(StoreRecovery, TheCompanionsMoveWithTheKeptFile) {
    test_support::TempDir temp;
    const fs::path file = temp.path() / "prefs.sqlite";
    AtomicFile::Write(temp.path() / "prefs.sqlite.damaged-1", "earlier copy");
    AtomicFile::Write(file, "damaged");
    AtomicFile::Write(file.string() + "-wal", "journal");
    AtomicFile::Write(file.string() + "-shm", "index");
    // With -1 taken, the next number is 2. The suffixes follow the new name, as in
    // prefs.sqlite.damaged-2-wal, where SQLite looks for the journal if the copy is opened.
    const fs::path kept = platform::storage::SetAsideDamagedStore(file);
    EXPECT_EQ(kept, temp.path() / "prefs.sqlite.damaged-2");
    EXPECT_EQ(AtomicFile::ReadAll(kept), "damaged");
    EXPECT_EQ(AtomicFile::ReadAll(kept.string() + "-wal"), "journal");
    EXPECT_EQ(AtomicFile::ReadAll(kept.string() + "-shm"), "index");
    EXPECT_EQ(AtomicFile::ReadAll(temp.path() / "prefs.sqlite.damaged-1"), "earlier copy");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
}

TEST(StoreRecovery, OtherFailuresAreNotTakenForDamageAndTouchNothing) {
    test_support::TempDir temp;
    // A path below a file: the store's folder cannot be made.
    AtomicFile::Write(temp.path() / "file", "x");
    try {
        platform::storage::PreferenceStore::OpenOrStartFresh(temp.path() / "file" / "prefs.sqlite");
        ADD_FAILURE() << "opened";
    } catch (const StorageError& error) {
        // A failure of another kind must reach the caller; treating it as damage would swap a good
        // store for an empty one.
        EXPECT_NE(error.Kind(), StorageFailure::NotADatabase) << error.what();
    }
    EXPECT_EQ(AtomicFile::ReadAll(temp.path() / "file"), "x");
    EXPECT_FALSE(fs::exists(temp.path() / "file.damaged-1"));
}

TEST(StoreRecovery, ErrnoValuesGiveTheKindOfProblem) {
    // A used-up quota counts as a full disk, and a path through something that is no folder counts
    // as missing access. EIO shows a value without a kind of its own, which gives Other.
    const std::pair<int, StorageFailure> cases[] = {
        {EROFS, StorageFailure::ReadOnly},     {ENOSPC, StorageFailure::DiskFull}, {EDQUOT, StorageFailure::DiskFull},
        {EACCES, StorageFailure::NoAccess},    {EPERM, StorageFailure::NoAccess},  {ENOTDIR, StorageFailure::NoAccess},
        {EWOULDBLOCK, StorageFailure::Busy},   {EIO, StorageFailure::Other},
    };
    for (const auto& [error, kind] : cases) EXPECT_EQ(platform::storage::FailureOfErrno(error), kind) << error;
}

}  // namespace
