// The player's progress through the real start (RunGame, the shipped
// installers and content) in a temporary data folder: damaged saves and
// stores, data folders that cannot be used, and a last save that fails.

#include "apps/game/GameLoop.h"

#include "FullDisk.h"
#include "online/backend/BrainCloudInitializer.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "platform/log/Debug.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/PreferenceStore.h"
#include "save/PrefsTextSaveStorage.h"
#include "save/SaveStorageReference.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace apps::game;
namespace fs = std::filesystem;
using platform::storage::AtomicFile;
using platform::storage::PreferenceStore;

// Collects what the game logs so that tests can count lines after the run, and lets a test act on
// a line while the game is still running. Both handler calls go through Add, which gives a line
// one form: "[Error] text" for a formatted message, "[Exception] what" for an exception.
class LogLines final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType type, std::string_view, std::string_view message) override {
        Add("[" + std::string(platform::log::ToString(type)) + "] " + std::string(message));
    }
    void LogException(const std::exception& exception, std::string_view) override {
        Add(std::string("[Exception] ") + exception.what());
    }
    // The hook sees the line before it is stored, so a hook that searches lines would not find the
    // current one. An empty stopOn never stops the game; without that check find("") would match
    // the very first line.
    void Add(std::string line) {
        if (onLine) onLine(line);
        if (stop != nullptr && !stopOn.empty() && line.find(stopOn) != std::string::npos) stop->store(true);
        lines.push_back(std::move(line));
    }
    // Runs inside the game's own log call, which makes it possible to change the disk at an exact
    // point of the start.
    std::function<void(const std::string&)> onLine;
    // A line holding this text stops the game.
    std::string stopOn;
    // Stays null unless UseCloudSave sets it; other tests end by their frame count.
    std::atomic<bool>* stop = nullptr;
    std::vector<std::string> lines;
};

class SaveRecoveryTest : public ::testing::Test {
protected:
    // temp, log and scoped are built in the order of their declaration below, so log exists when
    // scoped takes it. The defaults give a short run of 240 fixed steps on the shipped content,
    // with an empty data folder that is already there.
    SaveRecoveryTest() : log(std::make_shared<LogLines>()), scoped(log) {
        options.fixedStep = true;
        options.frames = 240;
        options.contentPath = test_support::ContentDir();
        options.dataPath = temp.path() / "data";
        fs::create_directories(options.dataPath);
    }
    // The initializer is reached through static calls, so what it holds is not tied to one fixture
    // object. It is reset on both sides of a test so that a run neither inherits a sign-in nor
    // leaves one behind.
    void SetUp() override { online::BrainCloudInitializer::Reset(); }
    void TearDown() override { online::BrainCloudInitializer::Reset(); }
    // Runs once after the last test of a suite and ends the shared server; in a suite that never
    // started one the pointer is null and reset does nothing.
    static void TearDownTestSuite() { backend.reset(); }

    // The device signs in to a local backend server as a player who has a
    // cloud save of that level; the game runs until it idles in the menu
    // (the sign-in answers over a real connection, frames do not wait).
    void UseCloudSave(int level) {
        // Started on first use and then shared by the suite, so tests without a cloud save do not
        // pay for a server.
        if (!backend) backend = std::make_unique<test_support::BackendServerFixture>();
        player = std::make_unique<test_support::BackendPlayer>(*backend);
        player->SignInAnonymous();
        test_support::AddSaveEntity(*player, Profile(level));
        // The identity goes into the data folder the game will open, so its sign-in finds the same
        // player who was just given the save.
        test_support::KeepDeviceIdentity(options.dataPath, *player);
        // The settings and the boot scene are rewritten below, so this is done on a copy inside
        // the temporary folder and the shipped content stays as it is.
        const fs::path content = temp.path() / "content";
        fs::copy(test_support::ContentDir(), content, fs::copy_options::recursive);
        std::ofstream(content / "settings" / "BackendClientSettings.json")
            << R"({"ServerUrl": ")" << backend->BaseUrl() << R"(", "RequestTimeoutSeconds": 10})";
        std::ifstream in(content / "scenes" / "boot.json");
        nlohmann::json boot = nlohmann::json::parse(in);
        // Fixed steps can use up game time much faster than a real connection answers, so the
        // limit is set out of reach. The path relies on the boot component being the first
        // component of the first object in the scene.
        boot["objects"][0]["components"][0]["_networkTimeoutSeconds"] = 1000000;
        std::ofstream(content / "scenes" / "boot.json") << boot.dump();
        options.contentPath = content;
        // An upper bound in place of the 240 frames; the run is meant to end earlier, when the
        // idle line sets stop.
        options.frames = 1000000;
        log->stop = &stop;
        log->stopOn = "[game] idle in the menu";
    }
    static inline std::unique_ptr<test_support::BackendServerFixture> backend;
    std::unique_ptr<test_support::BackendPlayer> player;

    fs::path Data(const std::string& name) const { return options.dataPath / name; }
    // The store is a local object, closed on return, so the game opens the file afterwards with
    // the seeded values already saved. Call it before Run.
    void Seed(const std::map<std::string, std::string>& values) {
        PreferenceStore prefs(Data("prefs.sqlite"));
        for (const auto& [key, value] : values) prefs.SetString(key, value);
        prefs.Save();
    }
    // Opens the file anew for each call, so it tells what reached the disk and not what a running
    // game had in memory.
    std::string Stored(const std::string& key) { return PreferenceStore(Data("prefs.sqlite")).GetString(key); }
    int Run() { return RunGame(options, stop); }

    // Counts lines, not occurrences: the comparison adds 0 or 1 per line, so a line holding the
    // text twice still counts once.
    std::size_t Count(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& line : log->lines) count += line.find(text) != std::string::npos;
        return count;
    }
    std::string AllLogs() const {
        std::string all;
        for (const auto& line : log->lines) all += line + "\n";
        return all;
    }

    // A readable common save that lists one storage, with the id "Profile" and the file name
    // "Profile.dat". Tests seed it under "save_data" so that the profile beside it is the only
    // damaged part.
    static std::string Common() {
        save::PrefsTextSaveStorage container;
        container.Set("reference_list", std::vector<save::SaveStorageReference>{{"Profile", "Profile.dat"}});
        return container.GetJson();
    }
    static std::string Profile(int level) {
        save::PrefsTextSaveStorage profile;
        profile.SetCurrentLevel(level);
        return profile.GetJson();
    }

    // Declared first and so destroyed last: the folder outlasts the other members of the fixture.
    test_support::TempDir temp;
    std::shared_ptr<LogLines> log;
    platform::log::ScopedLogHandler scoped;
    GameOptions options;
    std::atomic<bool> stop{false};
};

// ---- a profile text that cannot be read -------------------------------------

struct DamagedProfile {
    // Becomes the end of the test's name, where GoogleTest accepts letters, digits and underscores
    // but no spaces or dashes.
    const char* name;
    const char* text;
};

class DamagedProfileTest : public SaveRecoveryTest, public ::testing::WithParamInterface<DamagedProfile> {};

// The common save is sound here, so one "cannot be read" line is expected, for the profile alone.
// The missing second copy shows that the text was not set aside again later in the same run.
TEST_P(DamagedProfileTest, IsKeptAsideOnceAndTheFreshProfileIsMarkedRecovered) {
    const std::string damaged = GetParam().text;
    Seed({{"save_data", Common()}, {"Profile", damaged}});

    EXPECT_EQ(Run(), kExitOk) << AllLogs();

    EXPECT_EQ(AtomicFile::ReadAll(Data("damaged_saves/Profile.1.txt")), damaged);
    EXPECT_FALSE(fs::exists(Data("damaged_saves/Profile.2.txt")));
    EXPECT_EQ(Count("cannot be read"), 1u) << AllLogs();
    EXPECT_EQ(Count("Base64"), 0u) << AllLogs();
    // The recovered list holds the name from the reference in Common(), "Profile.dat", and not the
    // preference key "Profile".
    EXPECT_EQ(Stored("recovered_storage_ids"), R"(["Profile.dat"])");
    EXPECT_EQ(Count("game state: Menu"), 1u) << AllLogs();
}

// Three depths of damage: text that does not parse, valid JSON that is not an object, and an
// object whose fields hold strings where numbers belong.
INSTANTIATE_TEST_SUITE_P(Forms, DamagedProfileTest,
                         ::testing::Values(DamagedProfile{"NotJson", "the player's profile, cut {\"coin_count\":"},
                                           DamagedProfile{"AnArray", "[1, 2, 3]"},
                                           DamagedProfile{"ALevelOfTheWrongType",
                                                          R"({"current_lvl":"seven","coin_count":"40"})"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The boot puts a newer cloud save in place of the local one: the damaged
// local text is kept before it is written over.
TEST_F(SaveRecoveryTest, ADamagedProfileIsKeptBeforeTheCloudSaveReplacesIt) {
    UseCloudSave(9);
    const std::string damaged = "[\"not\", \"a profile\"]";
    // Both texts are damaged, which gives two kept copies and two "cannot be read" lines below.
    // The profile is valid JSON of the wrong shape, while the common save does not parse at all.
    Seed({{"save_data", "garbage ]["}, {"Profile", damaged}});

    EXPECT_EQ(Run(), kExitOk) << AllLogs();

    EXPECT_EQ(AtomicFile::ReadAll(Data("damaged_saves/Profile.1.txt")), damaged);
    EXPECT_EQ(AtomicFile::ReadAll(Data("damaged_saves/save_data.1.txt")), "garbage ][");
    EXPECT_EQ(Count("cannot be read"), 2u) << AllLogs();
    auto profile = save::PrefsTextSaveStorage();
    profile.LoadFromJSON(Stored("Profile"));
    // Level 9 can only come from the cloud save, as no level was seeded locally.
    EXPECT_EQ(profile.GetCurrentLevel(), 9);
}

// ---- store files that are no database ---------------------------------------

struct DamagedStore {
    const char* name;
    const char* file;  // below the data folder
    bool random;
};

class DamagedStoreTest : public SaveRecoveryTest, public ::testing::WithParamInterface<DamagedStore> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndTheGameStartsOnAFreshStore) {
    std::string damaged = "notes, not a database\n";
    if (GetParam().random) {
        // The fixed seed gives the same 4096 bytes in every run, so a failure can be repeated; the
        // cast keeps the low byte of each number.
        std::mt19937 random(11);
        damaged.assign(4096, '\0');
        for (char& c : damaged) c = static_cast<char>(random());
    }
    AtomicFile::Write(Data(GetParam().file), damaged);

    EXPECT_EQ(Run(), kExitOk) << AllLogs();

    // For "prefs.sqlite" this is "prefs.sqlite.damaged-1" in the same folder. The log must name
    // that full path in one line, so that a player can find the old file.
    const std::string kept = Data(std::string(GetParam().file) + ".damaged-1").string();
    EXPECT_EQ(AtomicFile::ReadAll(kept), damaged);
    EXPECT_EQ(Count(kept), 1u) << AllLogs();
    EXPECT_EQ(Count("game state: Menu"), 1u) << AllLogs();
    EXPECT_FALSE(Stored("save_data").empty()) << "the last save reached the fresh store";
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedStoreTest,
                         ::testing::Values(DamagedStore{"PrefsText", "prefs.sqlite", false},
                                           DamagedStore{"PrefsRandom", "prefs.sqlite", true},
                                           DamagedStore{"CredentialsText", "credentials/credentials.sqlite", false},
                                           DamagedStore{"CredentialsRandom", "credentials/credentials.sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- data folders that cannot be used ---------------------------------------

TEST_F(SaveRecoveryTest, AFolderThatCannotBeMadeIsToldWithWhatToDo) {
    // A regular file stands where a parent folder would be needed, so creating "file/data" fails
    // whatever rights the user has.
    AtomicFile::Write(temp.path() / "file", "x");
    options.dataPath = temp.path() / "file" / "data";
    EXPECT_EQ(Run(), kExitStartFailed);
    EXPECT_EQ(Count("cannot start: cannot create the data folder " + options.dataPath.string()), 1u) << AllLogs();
    EXPECT_EQ(Count("--data"), 1u) << AllLogs();
    EXPECT_EQ(Count("[game] started"), 0u) << AllLogs();
}

// The lock file's name is a link to a device on which writes fail for lack of space, so the start
// fails at the lock, before a store is opened.
TEST_F(SaveRecoveryTest, AFullDiskIsToldBeforeAnythingStarts) {
    // The kernel's full device stands for the folder's disk.
    fs::create_symlink("/dev/full", Data(std::string(platform::storage::FolderLock::FileName)));
    EXPECT_EQ(Run(), kExitStartFailed);
    EXPECT_EQ(Count("cannot start: the disk of the data folder " + options.dataPath.string() + " is full"), 1u)
        << AllLogs();
    EXPECT_EQ(Count("--data"), 1u) << AllLogs();
    EXPECT_EQ(Count("[game] started"), 0u) << AllLogs();
}

// The disk is filled before Run, so the failure belongs to the start and gives kExitStartFailed;
// the later tests fill it after the start and expect kExitSaveFailed.
TEST_F(SaveRecoveryTest, AFullDiskUnderTheStoreIsToldBeforeAnythingStarts) {
    game_test::FullDisk disk;
    disk.Fill();
    EXPECT_EQ(Run(), kExitStartFailed);
    EXPECT_EQ(Count("is full"), 1u) << AllLogs();
    EXPECT_EQ(Count("--data"), 1u) << AllLogs();
    EXPECT_EQ(Count("[game] started"), 0u) << AllLogs();
}

TEST_F(SaveRecoveryTest, AFolderHeldByAnotherGameIsRefusedNamingIt) {
    // Held until the test ends, so the game meets a taken lock although both are in one process.
    // Seed still works, as it opens the store directly.
    platform::storage::FolderLock other(options.dataPath);
    Seed({{"save_data", Common()}, {"Profile", Profile(4)}});
    EXPECT_EQ(Run(), kExitStartFailed);
    EXPECT_EQ(Count("the data folder " + options.dataPath.string() + " is in use by another game"), 1u)
        << AllLogs();
    EXPECT_EQ(Count("[game] started"), 0u) << AllLogs();
    // Compares with a newly built text, which relies on equal profiles giving equal JSON.
    EXPECT_EQ(Stored("Profile"), Profile(4)) << "nothing written";
}

// Calls the message function directly, without a run, because some of these failures are hard to
// bring about on a real disk.
TEST_F(SaveRecoveryTest, EachProblemOfTheDataFolderSaysWhatToDo) {
    using platform::storage::StorageFailure;
    const std::pair<StorageFailure, const char*> cases[] = {
        {StorageFailure::ReadOnly, "is read-only"},
        {StorageFailure::DiskFull, "is full"},
        {StorageFailure::NoAccess, "cannot be written"},
        {StorageFailure::Busy, "is in use by another game"},
        {StorageFailure::Other, "cannot be used"},
    };
    for (const auto& [kind, words] : cases) {
        const std::string message = DataFolderProblem(kind, "/x/data", "detail");
        EXPECT_THAT(message, ::testing::HasSubstr("/x/data")) << message;
        EXPECT_THAT(message, ::testing::HasSubstr(words)) << message;
        EXPECT_THAT(message, ::testing::HasSubstr("--data DIR")) << message;
    }
}

// ---- writes that died, and a last save that fails ---------------------------

TEST_F(SaveRecoveryTest, TemporaryFilesOfWritesThatDiedAreClearedAtTheStart) {
    // The leftovers have a leading dot and end in ".tmp-" with two numbers, one of them in a
    // subfolder. "notes.tmp" lacks that form and must survive, so a clean-up by the word "tmp"
    // alone would fail here.
    AtomicFile::Write(Data(".log.txt.tmp-4242-0"), "half");
    AtomicFile::Write(Data("damaged_saves/.Profile.1.txt.tmp-4242-3"), "half");
    AtomicFile::Write(Data("notes.tmp"), "kept");
    EXPECT_EQ(Run(), kExitOk) << AllLogs();
    EXPECT_FALSE(fs::exists(Data(".log.txt.tmp-4242-0")));
    EXPECT_FALSE(fs::exists(Data("damaged_saves/.Profile.1.txt.tmp-4242-3")));
    EXPECT_EQ(AtomicFile::ReadAll(Data("notes.tmp")), "kept");
}

// The boot stores a newer cloud save on a disk that has just filled up.
TEST_F(SaveRecoveryTest, ABootSaveThatFailsIsToldAsAnError) {
    UseCloudSave(9);
    Seed({{"save_data", Common()}, {"Profile", Profile(2)}});
    game_test::FullDisk disk;
    // Filling the disk on this line lets the start succeed first; any earlier and the run would
    // end with kExitStartFailed.
    log->onLine = [&](const std::string& line) {
        if (line.find("[game] started") != std::string::npos) disk.Fill();
    };
    EXPECT_EQ(Run(), kExitSaveFailed) << AllLogs();
    std::size_t told = 0;
    for (const auto& line : log->lines) {
        // rfind with position 0 matches only at the beginning of the line, so the same words
        // logged as a warning or an exception are not counted.
        told += line.rfind("[Error]", 0) == 0 && line.find("The cloud save could not be stored") != std::string::npos;
    }
    EXPECT_EQ(told, 1u) << AllLogs();
}

// No cloud save is set up, so the run goes through its 240 frames and the save at the end is the
// one reported as failed.
TEST_F(SaveRecoveryTest, ALastSaveThatFailsGivesAFailedExitStatus) {
    game_test::FullDisk disk;
    log->onLine = [&](const std::string& line) {
        if (line.find("[game] started") != std::string::npos) disk.Fill();
    };
    EXPECT_EQ(Run(), kExitSaveFailed) << AllLogs();
    EXPECT_EQ(Count("[game] the last save failed"), 1u) << AllLogs();
}

}  // namespace
